#include "platform/vcl/Peer.h"

namespace {
TPeerFactory& Factory() {
    static TPeerFactory factory;
    return factory;
}
} // namespace

void SetPeerFactory(TPeerFactory Factory_) {
    Factory() = std::move(Factory_);
}

const TPeerFactory& PeerFactory() {
    return Factory();
}
