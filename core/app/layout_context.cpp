/*
 * Gathers the layout inputs from state; the recognized record is passed by pointer, so state must
 * outlive the returned context.
 */
#include "core/app/layout_context.h"

namespace zt::app {

settings::LayoutContext MakeLayoutContext(const TovixState& state) {
    settings::LayoutContext c;
    c.productId = state.m_nProductId;
    c.recognized = &state.m_data;
    c.hardwareVariant = state.m_nHardwareVariant;
    c.fmRadioState = state.m_eFmRadioState;
    c.asState = state.m_eAsState;
    c.speakerType = state.m_nRecognizedSpeakers;
    return c;
}

}  // namespace zt::app
