// The Envelope roll-up's side of the owners of distortion effects: while the roll-up is open it
// shows the modes of the owner's last effect when that is an envelope.
#pragma once

class CEffects;

class CEnvelopePanel {
public:
    static void ShowLastEnvelope(const CEffects* pEffects);
};
