// The peers of each kind of control, and the factory the model asks for them.
#pragma once

#include "widget_peer.h"

namespace vcl::qt {

// A peer made and brought in line with its control.
template <typename Peer, typename Control>
std::unique_ptr<TControlPeer> MakePeer(Control& control) {
    auto peer = std::make_unique<Peer>(control);
    peer->Initialize();
    return peer;
}

class PeerFactory final : public TPeerFactory {
public:
    std::unique_ptr<TControlPeer> CreateFormPeer(TCustomForm& form) override;
    std::unique_ptr<TControlPeer> CreatePanelPeer(TPanel& panel) override;
    std::unique_ptr<TControlPeer> CreateButtonPeer(TButton& button) override;
    std::unique_ptr<TControlPeer> CreateMemoPeer(TMemo& memo) override;
    std::unique_ptr<TControlPeer> CreateScrollingPeer(TScrollingWinControl& control) override;
    std::unique_ptr<TControlPeer> CreateContainerPeer(TWinControl& control) override;
};

}  // namespace vcl::qt
