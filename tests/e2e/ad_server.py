#!/usr/bin/env python3
"""The advertisement server of the bar's end-to-end test.

It listens on 127.0.0.1 only, at a port of the system's choosing, which it
writes to PORT_FILE. It serves the bar's page, a green page whose one link
fills it and opens in a new window, and answers 404 to everything else. Each
request's path goes to LOG_FILE, one line each. It stops by itself after
LIFETIME seconds.

    ad_server.py PORT_FILE LOG_FILE LIFETIME
"""
import http.server
import os
import sys
import threading

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #00a000; }
a { display: block; width: 100%; height: 100%; color: #ffffff; font: 16px sans-serif; }
</style></head>
<body onload="new Image().src = '/rendered'">
<a href="http://127.0.0.1:{port}/ad/clicked?from=bar" target="_blank">ad</a>
</body></html>
"""


def main():
    port_file, log_file, lifetime = sys.argv[1], sys.argv[2], float(sys.argv[3])
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with lock, open(log_file, "a", encoding="utf-8") as log:
                log.write(self.path + "\n")
            if self.path.startswith("/bbs/kestrin/user.asp?"):
                body = PAGE.replace("{port}", str(self.server.server_port)).encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
            else:
                body = b""
                self.send_response(404)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(port_file + ".part", "w", encoding="utf-8") as f:
        f.write(str(server.server_port))
    os.replace(port_file + ".part", port_file)
    threading.Timer(lifetime, server.shutdown).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
