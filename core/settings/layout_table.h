#pragma once
// The table of settings-list layouts: one entry per product group, firmware range and device state, with its
// rows. Each family of products fills its entries in its own source file; the table tries the entries in the
// order they were added, and the first whose conditions all hold gives the layout.
#include <span>
#include <vector>

#include "core/settings/setting_rows.h"

namespace zt::settings {

// A firmware bound: major.minor, or major.minor.type.build in the four-part order (release candidates below the
// release, patch releases above it). A major of -1 leaves the bound out.
struct VersionBound {
    int major = -1, minor = 0, type = 0, build = 0;
    bool fourPart = false;
    bool Set() const { return major >= 0; }
    // The recognised firmware compared with the bound: negative below it, 0 at it, positive above.
    int Compare(const CDeviceData& firmware) const;
};

// The language-pack type of the recognised device, as the language lists tell them apart.
enum class LangPack : std::int8_t { kAny = -1, k0 = 0, k1 = 1, kOther = 2 };

// Conditions of one layout; an unset condition is not tested.
struct LayoutEntry {
    std::vector<int> products;
    VersionBound from;  // firmware at or above
    VersionBound below;  // firmware below
    int fmHidden = -1;  // 1 FM radio hidden (state 4), 0 any other state
    int asHidden = -1;  // 1 AS hidden (state 6), 0 any other state
    int hardwareVariant = -1;
    int speakersHigh = -1;  // 1 speaker type 8..15, 0 speaker type 0..7
    LangPack langPack = LangPack::kAny;
    std::vector<RowDef> rows;
    Layout layout;  // rows and the rebuild rule, set once the table is complete

    LayoutEntry& From(int major, int minor) { return bound(from, major, minor, 0, 0, false); }
    LayoutEntry& Below(int major, int minor) { return bound(below, major, minor, 0, 0, false); }
    LayoutEntry& From4(int major, int minor, int type, int build) {
        return bound(from, major, minor, type, build, true);
    }
    LayoutEntry& Below4(int major, int minor, int type, int build) {
        return bound(below, major, minor, type, build, true);
    }
    LayoutEntry& FmHidden(bool hidden = true) { return set(fmHidden, hidden); }
    LayoutEntry& AsHidden(bool hidden = true) { return set(asHidden, hidden); }
    LayoutEntry& Variant(int variant) {
        hardwareVariant = variant;
        return *this;
    }
    LayoutEntry& SpeakersHigh(bool high = true) { return set(speakersHigh, high); }
    LayoutEntry& Pack(LangPack pack) {
        langPack = pack;
        return *this;
    }

    bool Matches(const LayoutContext& ctx) const;

  private:
    LayoutEntry& bound(VersionBound& b, int major, int minor, int type, int build, bool four) {
        b = {major, minor, type, build, four};
        return *this;
    }
    LayoutEntry& set(int& field, bool on) {
        field = on ? 1 : 0;
        return *this;
    }
};

class LayoutTable {
  public:
    // Adds an entry; refine it with the returned reference at once (a later Add may move it).
    LayoutEntry& Add(std::vector<int> products, std::vector<RowDef> rows);
    std::vector<LayoutEntry>& Entries() { return m_entries; }

  private:
    std::vector<LayoutEntry> m_entries;
};

// The families, each in its own source file, in the order the table tries them.
void AddSetterFamilyLayouts(LayoutTable& table);  // 0x4210, 0x4310 .. 0x4610, 0x2030, 0x4410
void AddFieldFamilyLayouts(LayoutTable& table);  // headsets on the record's feature flags
void AddCameraLayouts(LayoutTable& table);  // the camera headset 0x5510
void AddWordBitLayouts(LayoutTable& table);  // 0x5552, 0x5553, 0x6510, 0x6500, the channel units 0x35xx
void AddAirohaLayouts(LayoutTable& table);  // 0x6800 .. 0x6815
void AddQuovLayouts(LayoutTable& table);  // the intercoms on bits of basic words 0, 1, 3 and 4
void AddQuovHeadsetLayouts(LayoutTable& table);  // 0x3148, 0x3154, 0x3310 .. 0x3330, 0x3118, 0x3136, 0x3142
void AddFlagHeadsetLayouts(LayoutTable& table);  // 0x5710, 0x5622 .. 0x5624, 0x5524, 0x30x0, 0x5910, 0x5560 ..
void AddPairHeadsetLayouts(LayoutTable& table);  // 0x5410 .. 0x5420, 0x6010 .. 0x6036

// Every entry in the order tried (the table is built on first use).
std::span<const LayoutEntry> AllLayouts();

// True for the products whose list is rebuilt from the record after every check-box change.
bool RebuildsWholeList(int productId);

}  // namespace zt::settings
