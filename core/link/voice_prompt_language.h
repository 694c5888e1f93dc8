#pragma once
// The voice-prompt language of headsets updated over HID: byte 9 of the 64-byte configuration item 4 (answer
// byte 12) holds the device's language code in its low five bits.
#include "platform/hid.h"

namespace zt::link {

// Device language codes: English 0, French 1, Spanish 2, Italian 3, German 4, Dutch 5, Russian 6, Chinese 7,
// Korean 8, Japanese 9, Finnish 10.

// Reads the configuration item, sets the language and writes the item back; true when it was written. The first
// two accept format bytes 2 and 4 or above and write format 2 back as format 4; the third accepts 5 and above.
bool SetVoicePromptLanguage(platform::IHidDevice* device, int nLanguageCode);
bool SetVoicePromptLanguageZvek(platform::IHidDevice* device, int nLanguageCode);
bool SetVoicePromptLanguagePrasken(platform::IHidDevice* device, int nLanguageCode);

// The language code the device holds, or -1 when the item cannot be read.
int ReadVoicePromptLanguage(platform::IHidDevice* device);

}  // namespace zt::link
