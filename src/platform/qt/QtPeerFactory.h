#pragma once
// The peer for each kind of control the program uses; windowed controls of
// any other kind get a plain container, so that their children still show.

#include "platform/vcl/Peer.h"

#include <memory>

std::unique_ptr<TControlPeer> CreateQtPeer(TControl& Control);
