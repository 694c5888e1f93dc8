// Every layout of the settings list, chosen by product, firmware and device state, row by row: what each row
// shows and which bits of the words sent to the device it reads and writes.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>

#include "core/device/product_catalogue.h"
#include "core/settings/cell_models.h"
#include "core/text/setting_help.h"
#include "core/text/vocabulary.h"
#include "tests/core/settings/layout_description.h"

using namespace zt;
using namespace zt::settings;
using device::CDeviceData;

namespace {

// One device to look up and what it should show. The product, firmware and state columns go in
// through recognizedFor and contextFor; the key and the row count are the expected result. Cases
// may share a key when different devices should show the same rows, as the six products under K
// do, so those rows are written once in kGolden. ValuesShownAndCellsDisabled uses the struct just
// to describe a device and leaves the key empty and the count 0.
struct LayoutCase {
    // For a case of kCases this must be a key of kGolden, or the first test stops there. A key
    // names a group of cases and not a unique list: 55xx.G and 5580.G hold the same rows under two
    // names.
    const char* layout;  // the key of the expected rows
    // Goes both into the recognized record and into the lookup context, which each carry a product
    // id, so the two agree within a case.
    int product;
    // All four parts can matter. 0x4210 at 2.0 type 2 shows the 13 rows of 4210.D with build 2 and
    // the 15 rows of 4210.F with build 3.
    std::array<int, 4> firmware;  // major, minor, type, build
    // The first four go into the context and langPack into the device record. fm 4 takes the FM
    // Station Guide row away on 0x5552, which leaves 4 rows of 5. as 6 takes Motion Sensor
    // Sensitivity away in the two 0x4210 cases at 2.2 that have it. langPack 0, 1 and 2 choose
    // three different language lists on 0x3340.
    int fm, as, variant, speakerType, langPack;
    // Counted apart from the golden text, so a missing or extra row shows up as two small numbers
    // and not just as a difference between two long strings.
    int rows;
};

// The firmware splits just inside and just outside, and every state that chooses rows. (0x3211 and 0x3215 show
// the rows on basic word 4 only from firmware 1.1 on, where the writer starts sending that word.)
const LayoutCase kCases[] = {
    {"4210.A", 0x4210, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 4},
    {"4210.A", 0x4210, {1, 0, 0, 0}, 3, 5, 1, 0, 0, 4},
    {"4210.B", 0x4210, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"4210.B", 0x4210, {1, 1, 0, 0}, 3, 5, 1, 0, 0, 6},
    {"4210.C", 0x4210, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"4210.C", 0x4210, {1, 2, 0, 0}, 3, 5, 1, 0, 0, 11},
    {"4210.D", 0x4210, {1, 5, 0, 0}, 3, 5, 1, 0, 0, 13},
    {"4210.D", 0x4210, {2, 4, 0, 0}, 3, 5, 1, 0, 0, 13},
    {"4210.E", 0x4210, {2, 5, 0, 0}, 3, 5, 1, 0, 0, 15},
    {"4210.D", 0x4210, {1, 5, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"4210.D", 0x4210, {2, 0, 2, 2}, 3, 5, 0, 0, 0, 13},
    {"4210.F", 0x4210, {2, 0, 2, 3}, 3, 5, 0, 0, 0, 15},
    {"4210.F", 0x4210, {2, 1, 0, 0}, 4, 6, 0, 0, 0, 15},
    {"4210.G", 0x4210, {2, 2, 0, 0}, 4, 5, 0, 0, 0, 14},
    {"4210.H", 0x4210, {2, 2, 0, 0}, 4, 6, 7, 0, 0, 13},
    {"4210.J", 0x4210, {2, 2, 0, 0}, 3, 6, 2, 0, 0, 14},
    {"4210.F", 0x4210, {2, 2, 0, 0}, 3, 5, 6, 0, 0, 15},
    {"K", 0x4310, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"K", 0x4350, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"K", 0x4330, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"K", 0x4510, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"K", 0x4530, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"K", 0x2030, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"4610", 0x4610, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 14},
    {"4410", 0x4410, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"4410", 0x4430, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"5426.P", 0x5426, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"5426.PF", 0x5426, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"5428.P", 0x5428, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"5428.PF", 0x5424, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 14},
    {"5428.PF", 0x5434, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 14},
    {"5428.PF", 0x5430, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 14},
    {"5428.P", 0x5432, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"5520.Q1", 0x5520, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5520.Q2", 0x5520, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5520.Q2", 0x5520, {1, 2, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5520.Q3", 0x5520, {1, 3, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"5520.Q3", 0x5520, {1, 9, 0, 0}, 4, 5, 0, 0, 0, 10},
    {"5520.Q4", 0x5520, {2, 0, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"5520.Q5", 0x5520, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"5520.Q5", 0x6112, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"6114", 0x6114, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"3300", 0x3300, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"5534.S", 0x5534, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"5534.SF", 0x5534, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"5590.S", 0x5590, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5590.SF", 0x5590, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"3340.0", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"3340.1", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 11},
    {"3340.2", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 2, 11},
    {"3341.0", 0x3341, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"3341.1", 0x3341, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 10},
    {"3341.2", 0x3341, {1, 0, 0, 0}, 3, 5, 0, 0, 7, 10},
    {"3400", 0x3400, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"4023", 0x4023, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"4023", 0x6322, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"4023", 0x3052, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"4023", 0x3072, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"4023", 0x3082, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"6038", 0x6038, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"6038", 0x6039, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"3085", 0x3085, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"5552.hidden", 0x5552, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 4},
    {"5552", 0x5552, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"3350", 0x3350, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"3350", 0x3360, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 8},
    {"3370", 0x3370, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5595", 0x5595, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5591.hidden", 0x5591, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5591", 0x5593, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"3350", 0x5592, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 8},
    {"3370", 0x5594, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"6310", 0x6310, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 2},
    {"6310", 0x6340, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"3080", 0x3080, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 3},
    {"3080", 0x3070, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 3},
    {"3070", 0x3070, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 4},
    {"6320", 0x6320, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"6320", 0x6335, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"6320", 0x6330, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"3560", 0x3560, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"3570", 0x3570, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 1},
    {"3570", 0x3540, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 1},
    {"3570", 0x3500, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 1},
    {"55xx.C", 0x5526, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"55xx.D", 0x5526, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"55xx.C", 0x5720, {3, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"55xx.E", 0x5610, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"55xx.F", 0x5611, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"55xx.F", 0x5612, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"55xx.G", 0x5620, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"55xx.G", 0x5621, {2, 0, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"55xx.F", 0x5530, {1, 3, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"55xx.H", 0x5530, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"55xx.H", 0x5530, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"55xx.G", 0x5530, {2, 0, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"5530.hidden", 0x5530, {2, 1, 0, 0}, 4, 5, 0, 0, 0, 10},
    {"55xx.G", 0x5530, {2, 1, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"55xx.H", 0x5532, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"5550.I", 0x5550, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"5550.J", 0x5550, {1, 2, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"5550.J", 0x5550, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"5550.K", 0x5550, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"5580.L", 0x5580, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5580.G", 0x5580, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"5580.G", 0x5580, {2, 5, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"5580.M", 0x5580, {2, 6, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"5580.G", 0x5570, {1, 3, 0, 0}, 4, 5, 2, 0, 0, 11},
    {"5570.hidden", 0x5570, {1, 4, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"5570.M", 0x5570, {1, 4, 0, 0}, 3, 5, 2, 0, 0, 13},
    {"5576", 0x5576, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"5510.P", 0x5510, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 18},
    {"5510.Q", 0x5510, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 22},
    {"5510.Q", 0x5510, {2, 1, 0, 0}, 3, 5, 0, 0, 0, 22},
    {"5510.R", 0x5510, {2, 2, 0, 0}, 3, 5, 0, 0, 0, 23},
    {"5510.R", 0x5510, {2, 9, 0, 0}, 3, 5, 0, 0, 0, 23},
    {"5510.S", 0x5510, {3, 0, 0, 0}, 3, 5, 0, 0, 0, 25},
    {"31xx.A", 0x3110, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 15},
    {"31xx.B", 0x3110, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.B", 0x3110, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"3110.C", 0x3110, {2, 1, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3110.C", 0x3110, {2, 9, 0, 0}, 4, 5, 0, 0, 0, 17},
    {"3110.D", 0x3110, {3, 0, 0, 0}, 4, 5, 0, 0, 0, 16},
    {"3110.E", 0x3110, {3, 1, 0, 0}, 4, 5, 0, 0, 0, 17},
    {"3110.F", 0x3110, {3, 1, 0, 0}, 3, 5, 2, 0, 0, 18},
    {"3146", 0x3146, {1, 0, 0, 0}, 4, 5, 2, 0, 0, 18},
    {"3110.D", 0x3140, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.B", 0x3127, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.A", 0x3112, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"31xx.B", 0x3112, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.B", 0x3112, {2, 9, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.G", 0x3112, {3, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3112.H", 0x3112, {3, 1, 0, 0}, 4, 5, 0, 0, 0, 17},
    {"3112.H", 0x3112, {3, 2, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3112.I", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"31xx.A", 0x3114, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"31xx.B", 0x3114, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"31xx.G", 0x3114, {3, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"31xx.G", 0x3114, {4, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"68.2", 0x6801, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"68.2", 0x6805, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"68.2", 0x6802, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"68.2", 0x6803, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"68.2", 0x6815, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"68.6", 0x6804, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"68.6", 0x6812, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"68.7", 0x6800, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"68.7", 0x6810, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"6811.0", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"6811.1", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 7},
    {"6811.2", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 2, 7},
    {"5553", 0x5553, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"6510", 0x6510, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"6510", 0x6500, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"3128.hidden", 0x3128, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 4},
    {"3128", 0x3128, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"3124.hidden", 0x3124, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 4},
    {"3124", 0x3126, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"3124", 0x3144, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"3124.hidden", 0x3152, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 4},
    {"3150.hidden", 0x3150, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 2},
    {"3150", 0x3150, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 3},
    {"32xx.A", 0x3211, {1, 0, 0, 0}, 4, 5, 0, 7, 0, 14},
    {"32xx.B", 0x3211, {1, 1, 0, 0}, 4, 5, 0, 8, 0, 16},
    {"32xx.C", 0x3211, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"32xx.D", 0x3211, {1, 1, 0, 0}, 3, 5, 0, 15, 0, 17},
    {"3215", 0x3215, {1, 1, 0, 0}, 3, 5, 0, 9, 0, 16},
    {"32xx.B.10", 0x3211, {1, 0, 0, 0}, 4, 5, 0, 8, 0, 14},
    {"32xx.D.10", 0x3211, {1, 0, 0, 0}, 3, 5, 0, 15, 0, 15},
    {"3215.10", 0x3215, {1, 0, 0, 0}, 3, 5, 0, 9, 0, 15},
    {"32xx.F", 0x3212, {1, 0, 0, 0}, 3, 5, 0, 7, 0, 17},
    {"32xx.G", 0x3216, {1, 0, 0, 0}, 3, 5, 0, 8, 0, 19},
    {"32xx.G", 0x3221, {1, 0, 0, 0}, 3, 5, 0, 3, 0, 19},
    {"32xx.H", 0x3134, {1, 0, 0, 0}, 3, 5, 0, 9, 0, 15},
    {"3134.F", 0x3210, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3134.G", 0x3218, {1, 1, 0, 0}, 3, 5, 0, 8, 0, 19},
    {"3134.G", 0x3132, {2, 0, 0, 0}, 3, 5, 0, 15, 0, 19},
    {"3217.C", 0x3217, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3217.D", 0x3217, {1, 0, 0, 0}, 3, 5, 0, 8, 0, 17},
    {"32xx.C", 0x3214, {1, 0, 0, 0}, 3, 5, 0, 7, 0, 15},
    {"32xx.D", 0x3214, {1, 0, 0, 0}, 3, 5, 0, 8, 0, 17},
    {"3170", 0x3170, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3264", 0x3264, {1, 0, 0, 0}, 3, 5, 0, 9, 0, 17},
    {"3264", 0x3232, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 17},
    {"3162", 0x3162, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3162", 0x3900, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 15},
    {"3260", 0x3260, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 14},
    {"3156", 0x3156, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3156", 0x3213, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    {"3156", 0x3240, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 15},
    // The helmet headsets, the Z-VEK intercoms (language list by pack) and the short intercoms.
    {"3148", 0x3148, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3148", 0x3154, {2, 0, 0, 0}, 4, 5, 0, 0, 0, 17},
    {"3320.0", 0x3320, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"3320.1", 0x3320, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 16},
    {"3320.2", 0x3320, {1, 0, 0, 0}, 3, 5, 0, 0, 2, 16},
    {"3310.0", 0x3310, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3310.1", 0x3330, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 17},
    {"3310.2", 0x3310, {1, 0, 0, 0}, 3, 5, 0, 0, 5, 17},
    {"3110.C", 0x3116, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 17},
    {"3110.D", 0x3116, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 16},
    {"3118", 0x3118, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"3136", 0x3136, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"3142", 0x3142, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"none", 0x3130, {3, 0, 0, 0}, 4, 5, 0, 0, 0, 0},
    // The feature-word headsets.
    {"5710.F", 0x5710, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5710.G", 0x5710, {1, 2, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5710.F", 0x5623, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5623.H", 0x5623, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5623.H", 0x5623, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5623.I", 0x5623, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"5622.J", 0x5622, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5622.J", 0x5624, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5622.K", 0x5622, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5622.K", 0x5624, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5622.L", 0x5622, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"5624.M", 0x5624, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"5524.N", 0x5524, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 4},
    {"5524.O", 0x5524, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"5524.O", 0x5524, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"5524.P", 0x5524, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"5524.O", 0x5536, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 5},
    {"5524.O", 0x5522, {2, 0, 0, 0}, 4, 5, 0, 0, 0, 5},
    {"5560", 0x5560, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 1},
    {"5560", 0x5562, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 1},
    {"5564", 0x5564, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 1},
    {"5564", 0x4050, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 1},
    {"3030.Q", 0x3030, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 3},
    {"3030.Q", 0x3040, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 3},
    {"3030.Q", 0x3060, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 3},
    {"3032.hidden", 0x3032, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 2},
    {"3030.Q", 0x3032, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 3},
    {"3032.hidden", 0x3050, {1, 3, 0, 0}, 4, 5, 0, 0, 0, 2},
    {"3050.1", 0x3050, {1, 4, 0, 0}, 4, 5, 0, 0, 0, 1},
    {"3030.Q", 0x3050, {1, 3, 0, 0}, 3, 5, 0, 0, 0, 3},
    {"3050.2", 0x3050, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 2},
    {"6210.R", 0x6210, {1, 9, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"6210.S", 0x6210, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"6400.T", 0x6400, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"5710.F", 0x5910, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5710.G", 0x5910, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"5710.F", 0x5920, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5710.G", 0x5920, {1, 1, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5591.hidden", 0x6900, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 9},
    {"5591", 0x5440, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"5591", 0x5445, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"5591.hidden", 0x5443, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 9},
    // The word-pair headsets.
    {"5410.1", 0x5410, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 7},
    {"5410.2", 0x5410, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 8},
    {"5410.2", 0x5410, {1, 9, 0, 0}, 4, 5, 0, 0, 0, 8},
    {"54xx.3", 0x5410, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"54xx.4", 0x5412, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"54xx.5", 0x5412, {1, 1, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"54xx.3", 0x5412, {1, 2, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"54xx.5", 0x5412, {1, 2, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"54xx.4", 0x5414, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"54xx.5", 0x5414, {1, 1, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"54xx.5", 0x5420, {0, 0, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"54xx.3", 0x5418, {1, 0, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"54xx.5", 0x5418, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"5416.6", 0x5416, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"54xx.4", 0x5416, {1, 1, 0, 0}, 4, 5, 0, 0, 0, 12},
    {"54xx.5", 0x5416, {1, 2, 0, 0}, 4, 5, 0, 0, 0, 13},
    {"6010.1", 0x6010, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"6010.2", 0x6012, {1, 2, 0, 0}, 3, 5, 0, 0, 0, 12},
    {"6014.3", 0x6014, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"6014.4", 0x6016, {1, 2, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"6014.3", 0x6018, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 9},
    {"6014.4", 0x6018, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"6014.4", 0x6026, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 10},
    {"6028.5", 0x6028, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"6028.5", 0x6030, {3, 0, 0, 0}, 4, 5, 0, 0, 0, 11},
    {"6028.5", 0x6032, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"6028.5", 0x6036, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 11},
    {"6034.6", 0x6034, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 13},
    {"6020.7", 0x6020, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"6020.7", 0x6022, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    {"6020.7", 0x6024, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 6},
    // The products that go to the speed-dial page: an empty list.
    {"none", 0x6461, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
    {"none", 0x6481, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
    {"none", 0x6491, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
    {"none", 0x6600, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
    {"none", 0x6610, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
    {"none", 0x6700, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0},
};

// Builds the record of a connected device from a case. It fills in the product, the four firmware
// parts and the language pack; the other fields keep what a new CDeviceData holds. The remaining
// states of the case are no part of the record and reach the lookup through contextFor, so a test
// needs both functions to reproduce a case.
CDeviceData recognizedFor(const LayoutCase& c) {
    CDeviceData d;
    d.m_nProductId = c.product;
    // The order within the case is major, minor, type, build: {2, 0, 2, 3} is firmware 2.0, type
    // 2, build 3.
    d.m_nFwMajor = c.firmware[0];
    d.m_nFwMinor = c.firmware[1];
    d.m_nFwType = c.firmware[2];
    d.m_nFwBuild = c.firmware[3];
    // The pack sits in the record, so a lookup that depends on it has to get there through the
    // context's recognized pointer. 0x6811 with packs 0, 1 and 2 gives the same seven rows, with
    // the language list pack0, pack1 and packOther in the first of them.
    d.langPackType = c.langPack;
    return d;
}

// The context keeps the address of the record and no copy of it, so the record has to live for as
// long as the context is used. That is why the tests name a local rec first and pass it here; a
// context built on a temporary record would point at nothing by the next statement.
LayoutContext contextFor(const LayoutCase& c, const CDeviceData& recognized) {
    LayoutContext ctx;
    ctx.productId = c.product;
    ctx.recognized = &recognized;
    // The cases write the states as plain integers, and the casts take over whatever number is
    // given without a check. The tables use 3 and 4 for fm and 5 and 6 for as; a new case has to
    // use a number the enum knows.
    ctx.fmRadioState = FmRadioState(c.fm);
    ctx.asState = AsState(c.as);
    // The variant can change both which rows appear and which are disabled. 0x4210 with variant 1
    // still shows the 13 rows of 4210.D at 2.4, while with variant 0 it has the 15 rows of 4210.F
    // at 2.1. On 0x5570 at 1.4, rows 10 and 11 are in the list with variant 0 and with variant 2,
    // and variant 2 locks them.
    ctx.hardwareVariant = c.variant;
    // 0x3214 at 1.0 shows 15 rows with speaker type 7 and 17 with type 8; the two extra ones are
    // Tuvren Oskald Mic and Speakers.
    ctx.speakerType = c.speakerType;
    return ctx;
}

// Turns a layout into one text that can be compared with kGolden as a whole. Labels, cell kinds,
// bits, transforms, disabling rules and effects all end up in it, in row order, so moving a row
// fails the test just as a wrong bit does. base is the record against which the bits a row changes
// are described.
std::string describeLayout(const Layout& layout, const CDeviceData& base) {
    std::string out;
    // The newline after each row matches the raw strings of kGolden, which end with one before the
    // closing parenthesis. A layout without rows gives an empty string, the text stored under
    // none.
    for (const RowDef& row : layout.rows) out += rowcheck::Describe(row, base) + "\n";
    return out;
}

// The rows of each layout: label | cell | the sent bits it changes | index transform | list | disabling | effect.
// B0..B9 are the basic words, F the feature word, R the second flag word, PA and PB the word pairs, C0..C3 the
// camera words.
const std::map<std::string, std::string> kGolden = {
    {"4210.A", R"(VOX Phone|check|B2:8000
Sidetone|check|B2:1000
Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
)"},
    {"4210.B", R"(VOX Phone|check|B2:8000
Sidetone|check|B2:1000
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1
Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
)"},
    {"4210.C", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Audio Boost|check|B2:0080
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
)"},
    {"4210.D", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Audio Boost|check|B2:0080
Smart Volume Control|combo volume4|B2:0006
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
)"},
    {"4210.E", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Smart Volume Control|combo volume4|B2:0006
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Audio Boost|check|B2:0080|off while set(B4:0C00)
Speakers|combo speakersPartner|B4:0C00
Audio Equalizer|combo eqMusic|B4:7000|off while clear(B4:0C00)
)"},
    {"4210.F", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Smart Volume Control|combo volume4|B2:0006
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1|off while asHidden
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Audio Boost|check|B2:0080|off while set(B4:8000)@0; always@2; always@7
HD Speaker Accessory|check|B4:8000|off while always@2; always@7|boost off
Audio Equalizer|combo eq5|B4:7000|off while clear(B4:8000)
)"},
    {"4210.G", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Smart Volume Control|combo volume4|B2:0006
Motion Sensor Sensitivity|combo motion|B3:001F|1*i+1|off while asHidden
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Audio Boost|check|B2:0080|off while set(B4:8000)@0; always@2; always@7
HD Speaker Accessory|check|B4:8000|off while always@2; always@7|boost off
Audio Equalizer|combo eq5|B4:7000|off while clear(B4:8000)
)"},
    {"4210.H", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Smart Volume Control|combo volume4|B2:0006
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Audio Boost|check|B2:0080|off while set(B4:8000)@0; always@2; always@7
HD Speaker Accessory|check|B4:8000|off while always@2; always@7|boost off
Audio Equalizer|combo eq5|B4:7000|off while clear(B4:8000)
)"},
    {"4210.J", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Navigation App Support|check|B2:0200|off while clear(B2:0800)
Smart Volume Control|combo volume4|B2:0006
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Audio Boost|check|B2:0080|off while set(B4:8000)@0; always@2; always@7
HD Speaker Accessory|check|B4:8000|off while always@2; always@7|boost off
Audio Equalizer|combo eq5|B4:7000|off while clear(B4:8000)
)"},
    {"K", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Sorvane Blend Volume Management|check|B2:0200|off while clear(B2:0800)
Audio Boost|check|B2:0080
Smart Volume Control|combo volume4|B2:0006
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Voice Command|check|B2:0001
)"},
    {"4610", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Sorvane Blend Volume Management|check|B2:0200|off while clear(B2:0800)
Audio Boost|check|B2:0080
Smart Volume Control|combo volume4|B2:0006
VOX Phone|check|B2:8000
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Voice Command|check|B2:0001
White LED Always On|check|B4:8000
)"},
    {"4410", R"(Tandelwise™|check|B2:0800
Intercom-Sorvane Blend Sensitivity|combo level10|B0:FFFF|-1*i+10|off while clear(B2:0800)
Sorvane Blend Volume Management|check|B2:0200|off while clear(B2:0800)
Audio Boost|check|B2:0080
Smart Volume Control|combo volume4|B2:0006
HD Intercom|check|B2:2000
Eight-way Intercom|check|B2:0040
Voice Prompt|check|B2:0400
FM Station Guide|check|B2:0020
Sidetone|check|B2:1000
Mirrowend Hush™|check|B2:0100
Voice Command|check|B2:0001
)"},
    {"5426.P", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Smart Volume Control|combo volume4|PB:000F
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5426.PF", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Smart Volume Control|combo volume4|PB:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5428.P", R"(Unit Language|combo lang11|B1:000F
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Smart Volume Control|combo volume4|PB:000F
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5428.PF", R"(Unit Language|combo lang11|B1:000F
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Smart Volume Control|combo volume4|PB:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5520.Q1", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5520.Q2", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5520.Q3", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5520.Q4", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5520.Q5", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"6114", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"3300", R"(Unit Language|combo lang11|B1:000F
Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5534.S", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5534.SF", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5590.S", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"5590.SF", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
)"},
    {"3340.0", R"(HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo pack0|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3340.1", R"(HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo pack1|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3340.2", R"(HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo packOther|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3341.0", R"(Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo pack0|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3341.1", R"(Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo pack1|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3341.2", R"(Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:2000)
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Unit Language|combo packOther|B1:000F
Voice Prompt|check off|F:0008
Advanced features|check|B1:1000
)"},
    {"3400", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
HD Voice|check|F:2000|off while set(-)
HD Intercom|check|F:0800|off while set(-)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"4023", R"(VOX Phone|check|F:0001
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"6038", R"(Audio Boost|check off|F:0400
HD Intercom|check|F:0800|off while set(-)
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Kestlyn Dorrow|check|F:4000
Auto Off|check|B1:0800
Simple User Interface|check|B1:0400
VOX Phone|check|F:0001
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Headset Language|combo lang8|B1:00F0
)"},
    {"3085", R"(Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"5552.hidden", R"(Audio Equalizer|combo eq5|B1:0070
HD Voice|check|B0:2000|off while set(-)
Headset Language|combo lang11|B2:000F
Voice Prompt|check off|B0:0008
)"},
    {"5552", R"(Audio Equalizer|combo eq5|B1:0070
HD Voice|check|B0:2000|off while set(-)
Headset Language|combo lang11|B2:000F
Voice Prompt|check off|B0:0008
FM Station Guide|check|B0:1000
)"},
    {"3350", R"(VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"3370", R"(VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
)"},
    {"5595", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
)"},
    {"5591.hidden", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"5591", R"(Audio Equalizer|combo eq5|B1:00E0
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Headset Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
)"},
    {"6310", R"(Unit Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
)"},
    {"3080", R"(Unit Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
)"},
    {"3070", R"(Unit Language|combo lang11|B1:000F
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
)"},
    {"6320", R"(Unit Language|combo lang11|B1:000F
VOX Phone|check|F:0001
HD Voice|check|F:2000
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
Mirrowend Hush™|check off|F:0200
)"},
    {"3560", R"(Channel|combo channel9|B0:001F|1*i+1|no info
Volume|combo volume5|B1:001F|1*i+8|no info
)"},
    {"3570", R"(Channel|combo channel9|B0:001F|1*i+1|no info
)"},
    {"55xx.C", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"55xx.D", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"55xx.E", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"55xx.F", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"55xx.G", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"55xx.H", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Voice|check|F:2000
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5530.hidden", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5550.I", R"(Audio Boost|check off|F:0400
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5550.J", R"(Audio Boost|check off|F:0400
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5550.K", R"(Audio Boost|check off|F:0400
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"5580.L", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5580.G", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5580.M", R"(VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Audio Boost|check off|F:0400|off while set(B1:0200)
HD Speaker Accessory|check|B1:0200|boost off
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:0200)
)"},
    {"5570.hidden", R"(VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Audio Boost|check off|F:0400|off while set(B1:0200)@0; always@2
HD Speaker Accessory|check|B1:0200|off while always@2|boost off
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:0200)
)"},
    {"5570.M", R"(VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Audio Boost|check off|F:0400|off while set(B1:0200)@0; always@2
HD Speaker Accessory|check|B1:0200|off while always@2|boost off
Audio Equalizer|combo eq5|B1:00E0|off while clear(B1:0200)
)"},
    {"5576", R"(Auto-start Recording|check off|R:0001
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5510.P", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Photo Mode|combo photo|C0:0001
Video Mode|combo video2|C0:0002
Video Resolution|combo resolution|C0:000C
Timelapse Interval|combo timelapse|C0:0010
Date Caption|check|C0:0020
Speaker Sound Recording|check|C0:0040|sources on
▶ Music|check|C0:0100|off while clear(C0:0040)|last source|no info
▶ FM Radio|check|C0:0200|off while clear(C0:0040)|last source|no info
▶ Intercom|check|C0:0400|off while clear(C0:0040)|last source|no info
▶ Phone|check|C0:0800|off while clear(C0:0040)|last source|no info
Auto Camera Sleep|check|C0:0080
)"},
    {"5510.Q", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Photo Mode|combo photo|C0:0001
Video Mode|combo video3|C2:00C0
Video Resolution|combo resolution|C0:000C
Timelapse Interval|combo timelapse|C0:0010
Video Tagging Interval|combo interval|C2:0003
Loop Recording Interval|combo interval|C2:000C
Video Microphone Gain|combo level3|C2:0030
Date Caption|check|C0:0020
Speaker Sound Recording|check|C0:0040|sources on
▶ Music|check|C0:0100|off while clear(C0:0040)|last source|no info
▶ FM Radio|check|C0:0200|off while clear(C0:0040)|last source|no info
▶ Intercom|check|C0:0400|off while clear(C0:0040)|last source|no info
▶ Phone|check|C0:0800|off while clear(C0:0040)|last source|no info
Auto Camera Sleep|check|C0:0080
)"},
    {"5510.R", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Photo Mode|combo photo|C0:0001
Video Mode|combo video3|C2:00C0
Video Resolution|combo resolution|C0:000C
Timelapse Interval|combo timelapse|C0:0010
Video Tagging Interval|combo interval|C2:0003
Loop Recording Interval|combo interval|C2:000C
Video Microphone Gain|combo level3|C2:0030
Date Caption|check|C0:0020
Speaker Sound Recording|check|C0:0040|sources on
▶ Music|check|C0:0100|off while clear(C0:0040)|last source|no info
▶ FM Radio|check|C0:0200|off while clear(C0:0040)|last source|no info
▶ Intercom|check|C0:0400|off while clear(C0:0040)|last source|no info
▶ Phone|check|C0:0800|off while clear(C0:0040)|last source|no info
Auto Camera Sleep|check|C0:0080
)"},
    {"5510.S", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
Photo Mode|combo photo|C0:0001
Video Mode|combo video3|C2:00C0
Video Resolution|combo resolution|C0:000C
Timelapse Interval|combo timelapse|C0:0010
Video Tagging Interval|combo interval|C2:0003
Loop Recording Interval|combo interval|C2:000C
Video Microphone Gain|combo level3|C2:0030
Date Caption|check|C0:0020
Speaker Sound Recording|check|C0:0040|sources on
▶ Music|check|C0:0100|off while clear(C0:0040)|last source|no info
▶ FM Radio|check|C0:0200|off while clear(C0:0040)|last source|no info
▶ Intercom|check|C0:0400|off while clear(C0:0040)|last source|no info
▶ Phone|check|C0:0800|off while clear(C0:0040)|last source|no info
Auto Camera Sleep|check|C0:0080
)"},
    {"31xx.A", R"(Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
HD Intercom|check|B0:0800
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
Guest Mode|check|B0:8000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
)"},
    {"31xx.B", R"(Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
Guest Mode|check|B0:8000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
)"},
    {"3110.C", R"(Unit Language|combo lang11|B3:000F
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
Guest Mode|check|B0:8000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
)"},
    {"3110.D", R"(Unit Language|combo lang11|B3:000F
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
)"},
    {"3110.E", R"(Unit Language|combo lang11|B3:000F
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
Audio Boost|check off|B0:0400|off while set(B3:0400)@0; always@2
HD Speaker Accessory|check|B3:0400|off while always@2|boost off
Audio Equalizer|combo eq5|B3:3800|off while clear(B3:0400)
)"},
    {"3110.F", R"(Unit Language|combo lang11|B3:000F
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
Audio Boost|check off|B0:0400|off while set(B3:0400)@0; always@2
HD Speaker Accessory|check|B3:0400|off while always@2|boost off
Audio Equalizer|combo eq5|B3:3800|off while clear(B3:0400)
)"},
    {"3146", R"(Unit Language|combo lang11|B3:000F
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
Audio Boost|check off|B0:0400|off while set(B3:0400)
HD Speaker Accessory|check|B3:0400|boost off
Audio Equalizer|combo eq5|B3:3800|off while clear(B3:0400)
)"},
    {"31xx.G", R"(Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
)"},
    {"3112.H", R"(VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
Audio Boost|check off|B0:0400|off while set(B3:0400)
HD Speaker Accessory|check|B3:0400|boost off
Audio Equalizer|combo eq5|B3:3800|off while clear(B3:0400)
)"},
    {"3112.I", R"(VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800
HD Intercom|check|B0:0800|off while set(B1:0800)
Voice Prompt|check off|B0:0008
High Quality A2DP|check|B0:0020
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Voice Command|check|B1:0400
Audio Boost|check off|B0:0400|off while set(B3:C000)
Speakers|combo speakers3|B3:C000|choice sets boost
Audio Equalizer|combo eq5|B3:3800|eqMusic while B3:C000==1|off while clear(B3:C000)
)"},
    {"68.2", R"(Headset Language|combo lang11|B2:000F
Voice Prompt|check|B0:0002
)"},
    {"68.6", R"(Headset Language|combo lang11|B2:000F
VOX Phone|check|B0:0001
Voice Prompt|check|B0:0002
VOX Sensitivity|combo level5|B1:0F00
Sorvane Blend Volume Management|check|B0:0010
Intercom-Sorvane Blend Sensitivity|combo level5|B1:F000
)"},
    {"68.7", R"(Headset Language|combo lang11|B2:000F
Audio Equalizer|combo eq5|B1:00F0
VOX Phone|check|B0:0001
Voice Prompt|check|B0:0002
VOX Sensitivity|combo level5|B1:0F00
Sorvane Blend Volume Management|check|B0:0010
Intercom-Sorvane Blend Sensitivity|combo level5|B1:F000
)"},
    {"6811.0", R"(Unit Language|combo pack0|B2:000F
Audio Equalizer|combo eq5|B1:00F0
VOX Phone|check|B0:0001
Voice Prompt|check|B0:0002
VOX Sensitivity|combo level5|B1:0F00
Sorvane Blend Volume Management|check|B0:0010
Intercom-Sorvane Blend Sensitivity|combo level5|B1:F000
)"},
    {"6811.1", R"(Unit Language|combo pack1|B2:000F
Audio Equalizer|combo eq5|B1:00F0
VOX Phone|check|B0:0001
Voice Prompt|check|B0:0002
VOX Sensitivity|combo level5|B1:0F00
Sorvane Blend Volume Management|check|B0:0010
Intercom-Sorvane Blend Sensitivity|combo level5|B1:F000
)"},
    {"6811.2", R"(Unit Language|combo packOther|B2:000F
Audio Equalizer|combo eq5|B1:00F0
VOX Phone|check|B0:0001
Voice Prompt|check|B0:0002
VOX Sensitivity|combo level5|B1:0F00
Sorvane Blend Volume Management|check|B0:0010
Intercom-Sorvane Blend Sensitivity|combo level5|B1:F000
)"},
    {"5553", R"(Audio Equalizer|combo eq5|B1:0070
HD Voice|check|B0:2000
Voice Prompt|check off|B0:0008
FM Station Guide|check|B0:1000
Headset Language|combo lang11|B2:000F
)"},
    {"6510", R"(Audio Equalizer|combo eq5|B1:0070
VOX Phone|check|B0:0001
HD Voice|check|B0:2000
Voice Prompt|check off|B0:0008
VOX Sensitivity|combo level5|B1:0380|1*i+1
Sorvane Blend Volume Management|check|B1:0400
Intercom-Sorvane Blend Sensitivity|combo level5|B1:3800|1*i+1
)"},
    {"3128.hidden", R"(Channel Setting|combo chCommon|B3:03C0|1*i+1
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
)"},
    {"3128", R"(Channel Setting|combo chCommon|B3:03C0|1*i+1
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
)"},
    {"3124.hidden", R"(Unit Language|combo lang11|B3:000F
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Voice Command|check|B1:0400
)"},
    {"3124", R"(Unit Language|combo lang11|B3:000F
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
FM Station Guide|check|B0:1000
Voice Command|check|B1:0400
)"},
    {"3150.hidden", R"(Unit Language|combo lang11|B1:00F0
Voice Prompt|check off|B0:0008
)"},
    {"3150", R"(Unit Language|combo lang11|B1:00F0
Voice Prompt|check off|B0:0008
FM Station Guide|check|B0:1000
)"},
    {"32xx.A", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==1
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.B", R"(Headset Language|combo lang11|B3:000F
Tuvren Oskald Mic|check 1/0|B4:0090
Speakers|combo speakers2|B4:000F|1*i+0 bias 8
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.B.10", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.D.10", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3215.10", R"(Headset Language|combo lang11|B3:000F
Audio Boost|check off|B0:0400|off while ==8(B4:000F)
Audio Equalizer|combo eq5|B3:3800|off while !=8(B4:000F)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800
HD Intercom|check|B0:0800|off while set(B1:0800)|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.C", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==1
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.D", R"(Headset Language|combo lang11|B3:000F
Tuvren Oskald Mic|check 1/0|B4:0090
Speakers|combo speakers2|B4:000F|1*i+0 bias 8
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3215", R"(Headset Language|combo lang11|B3:000F
Audio Boost|check off|B0:0400|off while ==8(B4:000F)
HD Speaker Accessory|check 0/2|B4:000A|boost off
Audio Equalizer|combo eq5|B3:3800|off while !=8(B4:000F)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800
HD Intercom|check|B0:0800|off while set(B1:0800)|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.F", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==1
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.G", R"(Headset Language|combo lang11|B3:000F
Tuvren Oskald Mic|check 1/0|B4:0090
Speakers|combo speakers2|B4:000F|1*i+0 bias 8
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"32xx.H", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3134.F", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==1
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3134.G", R"(Headset Language|combo lang11|B3:000F
Tuvren Oskald Mic|check 1/0|B4:0090
Speakers|combo speakers2|B4:000F|1*i+0 bias 8
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
Audio Boost|check off|B0:0400|off while ==8(B4:000F)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3217.C", R"(Headset Language|combo langCz|B3:000F
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==1
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3217.D", R"(Headset Language|combo langCz|B3:000F
Tuvren Oskald Mic|check 1/0|B4:0090
Speakers|combo speakers2|B4:000F|1*i+0 bias 8
Audio Equalizer|combo eq5|B3:3800|eqMusic while B4:000F==9
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3170", R"(Headset Language|combo langCz|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3264", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eqMusic|B3:3800
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3162", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3260", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3156", R"(Headset Language|combo lang11|B3:000F
Audio Equalizer|combo eqMusic|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3148", R"(Unit Language|combo lang11|B3:000F
Audio Equalizer|combo eq5|B3:3800
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Assistant|check|B4:0100
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3320.0", R"(Unit Language|combo pack0|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3320.1", R"(Unit Language|combo pack1|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3320.2", R"(Unit Language|combo packOther|B3:000F
Audio Equalizer|combo eq5|B3:3800
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3310.0", R"(Unit Language|combo pack0|B3:000F
HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B3:3800|off while clear(B1:2000)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3310.1", R"(Unit Language|combo pack1|B3:000F
HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B3:3800|off while clear(B1:2000)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3310.2", R"(Unit Language|combo packOther|B3:000F
HD Speaker Accessory|check|B1:2000
Audio Equalizer|combo eq5|B3:3800|off while clear(B1:2000)
VOX Phone|check|B0:0001
VOX Intercom|check|B0:0002
Bluetooth Intercom Tandelwise™|check|B1:0800|clears B0:0800 B3:0400
HD Intercom|check|B0:0800|clears B1:0800
HD Voice|check|B3:0400|clears B1:0800
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Smart Volume Control|combo volume4|B1:0018
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
Advanced features|check|B1:1000
)"},
    {"3118", R"(Unit Language|combo lang11|B3:000F
Audio Boost|check off|B0:0400
VOX Phone|check|B0:0001
HD Intercom|check|B0:0800
Voice Prompt|check off|B0:0008
Mirrowend Hush™|check off|B0:0200
FM Station Guide|check|B0:1000
VOX Sensitivity|combo level5|B1:0007|1*i+1
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3136", R"(Unit Language|combo lang11|B3:000F
Voice Prompt|check off|B0:0008
Sidetone|check|B0:0100
FM Station Guide|check|B0:1000
Sorvane Blend Volume Management|check|B1:0040
Intercom-Sorvane Blend Sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"3142", R"(Unit Language|combo lang11|B3:000F
Sidetone|check|B0:0100
FM Station Guide|check|B0:1000
Sorvane Blend Volume Management|check off|B1:0040
Microphone sensitivity|combo level5|B1:0380|1*i+1
)"},
    {"none", ""},
    {"5710.F", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5710.G", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5623.H", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5623.I", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5622.J", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5622.K", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5622.L", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"5624.M", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Mirrowend Hush™|check off|F:0200
)"},
    {"5524.N", R"(Audio Boost|check off|F:0400
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5524.O", R"(Audio Boost|check off|F:0400
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"5524.P", R"(Audio Boost|check off|F:0400
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"5560", R"(FM Station Guide|check|F:1000
)"},
    {"5564", R"(Unit Language|combo lang11|B1:000F
)"},
    {"3030.Q", R"(Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"3032.hidden", R"(Voice Prompt|check off|F:0008
Mirrowend Hush™|check off|F:0200
)"},
    {"3050.1", R"(Voice Prompt|check off|F:0008
)"},
    {"3050.2", R"(Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
)"},
    {"6210.R", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
High Quality A2DP|check|F:0020
Mirrowend Hush™|check off|F:0200
)"},
    {"6210.S", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"6400.T", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Tandelwise™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level3|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Mirrowend Hush™|check off|F:0200
)"},
    {"5410.1", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
Sorvane Blend™|check|F:8000
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
)"},
    {"5410.2", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
Sorvane Blend™|check|F:8000
HD Voice|check|F:2000|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
)"},
    {"54xx.3", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Sorvane Blend™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"54xx.4", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Sorvane Blend™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"54xx.5", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Sorvane Blend™|check|F:8000
Audio Source Priority|combo source|F:4000|off while set(F:8000)
HD Voice|check|F:2000|off while set(F:8000)
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"5416.6", R"(Audio Boost|check off|F:0400
Smart Volume Control|combo volume4|PB:000F
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
Audio Source Priority|combo source|F:4000
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
FM Station Guide|check|F:1000
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"6010.1", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
ESS Configuration|combo ess|B2:0003
ESS Sensitivity|combo level3|B2:000C|1*i+1
)"},
    {"6010.2", R"(Kestlyn Dorrow|check|F:2000
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
ESS Configuration|combo ess|B2:0003
ESS Sensitivity|combo level3|B2:000C|1*i+1
)"},
    {"6014.3", R"(Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"6014.4", R"(Kestlyn Dorrow|check|F:2000
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
High Quality A2DP|check|F:0020
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"6028.5", R"(Tandelwise|check|F:8000
Kestlyn Dorrow|check|F:2000|off while set(F:8000)
Auto On-Off|check|F:4000
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},
    {"6034.6", R"(Tandelwise|check|F:8000
Kestlyn Dorrow|check|F:2000|off while set(F:8000)
Auto On-Off|check|F:4000
Audio Boost|check off|F:0400
VOX Phone|check|F:0001
VOX Intercom|check|F:0002
HD Intercom|check|F:0800|off while set(F:8000)
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
ESS Configuration|combo ess|B2:0003
ESS Sensitivity|combo level3|B2:000C|1*i+1
)"},
    {"6020.7", R"(Kestlyn Dorrow|check|F:2000
VOX Phone|check|F:0001
VOX Sensitivity|combo level5|PA:001F|1*i+1
Voice Prompt|check off|F:0008
Sidetone|check|F:0100
Mirrowend Hush™|check off|F:0200
)"},

};

}  // namespace

// Looks up the layout of each case and compares its row count and full description with the
// expected ones, then checks that rows without an information button, such as Channel on 0x3560,
// are the ones without help. To read a golden line: B1:00E0 is bits 5 to 7 of basic word 1, and
// 1*i+1 on a five-level list stores 1 to 5 for items 0 to 4.
TEST(LayoutTable, EveryCaseShowsItsRowsBoundToTheWordsSent) {
    for (const LayoutCase& c : kCases) {
        // Has to be a named variable, because the contexts built for the lookup and for the help
        // check below both point at it.
        const CDeviceData rec = recognizedFor(c);
        // The context is a temporary that ends with this statement. The layout is not: it is part
        // of the table, as EveryEntryIsCovered shows by comparing such pointers with the addresses
        // of the table's entries, so it can be used afterwards.
        const Layout* layout = FindLayout(contextFor(c, rec));
        // A product without an entry gives a null pointer, and the lines below would follow it, so
        // the test has to stop here. An empty layout is something else: 0x3130 and the speed-dial
        // products have one with 0 rows and go on to the comparison.
        ASSERT_NE(layout, nullptr) << c.layout << " " << std::hex << c.product;
        EXPECT_EQ(int(layout->rows.size()), c.rows) << c.layout << " " << std::hex << c.product;
        // A lookup with find keeps a mistyped key apart from an empty list. The first ends the
        // test and prints the key; the second is the entry none with an empty text.
        const auto golden = kGolden.find(c.layout);
        ASSERT_NE(golden, kGolden.end()) << c.layout;
        // RecordFor gives the base record for this product and firmware. The two texts have to be
        // equal to the last character, so a changed disabling rule such as off while set(F:8000),
        // or a changed effect such as clears B1:0800, has to be carried into kGolden as well.
        EXPECT_EQ(describeLayout(*layout, rowcheck::RecordFor(c.product, rec)), golden->second)
            << c.layout << " " << std::hex << c.product;
        // A row has help exactly when it has an information button.
        for (const RowDef& row : layout->rows)
            EXPECT_EQ(HelpFor(row, contextFor(c, rec), 0).Empty(), row.noInfoButton)
                << c.layout << " " << text::PickText(*row.label, 0);
    }
}

// Every entry of the table is reached by a case above, so every row of every layout has its golden description.
TEST(LayoutTable, EveryEntryIsCovered) {
    // Holds addresses and not contents, so two entries with equal rows still have to be reached
    // one by one. An entry reached by several cases counts once.
    std::set<const Layout*> reached;
    for (const LayoutCase& c : kCases) {
        const CDeviceData rec = recognizedFor(c);
        // A null result would go into the set too. It does no harm, since no entry has a null
        // address, and the test above already fails for a case that finds nothing.
        reached.insert(FindLayout(contextFor(c, rec)));
    }
    // e has to be a reference: a copied entry would hold its layout at another address and would
    // not be found in the set. An entry added to the table without a case in kCases fails here,
    // and the message gives its first product and its number of rows.
    for (const LayoutEntry& e : AllLayouts())
        EXPECT_TRUE(reached.count(&e.layout))
            << std::hex << e.products[0] << " entry with " << std::dec << e.rows.size() << " rows";
}

// Choosing each option stores bits that show the same option again; each check state shows again after a
// click; an index past the items (or below them) leaves the combo cell without a selection.
TEST(LayoutTable, EveryRowShowsWhatItStored) {
    // Goes through the rows of each case in UI language 0. A check row is switched on, off and on
    // again, a combo row is stored once for each of its items, and the display is read back after
    // each write. No table of expected values is needed, since what was stored is what should be
    // shown; a shift that is wrong in the same way for writing and reading is left to the golden
    // text and to ValuesShownAndCellsDisabled.
    for (const LayoutCase& c : kCases) {
        const CDeviceData rec = recognizedFor(c);
        const Layout* layout = FindLayout(contextFor(c, rec));
        ASSERT_NE(layout, nullptr);
        // The number is needed beside the row itself. ApplyCheckBox takes the layout and a row
        // number, because a click can change settings of other rows, as when switching on
        // Bluetooth Intercom Tandelwise™ clears HD Intercom.
        for (int r = 0; r < int(layout->rows.size()); ++r) {
            const RowDef& row = layout->rows[std::size_t(r)];
            // A new record for each row, so that what one row stores, or clears elsewhere, cannot
            // carry over into the check of the next. Within a row the record goes on from option
            // to option, which also shows that a later value fully replaces the earlier one: a
            // store that only set bits would turn a 1 followed by a 2 into a 3.
            CDeviceData d = rowcheck::RecordFor(c.product, rec);
            // Names the failing row by its key and its zero-based number, enough to find the line
            // under that key in kGolden.
            const std::string where = std::string(c.layout) + " row " + std::to_string(r);
            if (row.cell == CellKind::kCheck) {
                // The record may start in either state. On, off, on passes through the change in
                // both directions whatever the start was.
                for (bool enable : {true, false, true}) {
                    // stored says that the click was written. The call gets no LayoutContext, so
                    // it cannot see the hardware variant: the two rows that variant 2 locks on
                    // 0x5570 are stored here like the others. Whether a cell is disabled is a
                    // separate question, answered by IsRowDisabled.
                    ASSERT_TRUE(ApplyCheckBox(*layout, r, enable, d).stored) << where;
                    // The text 0 stands for the Enable half and 1 for the Disable half. That holds
                    // for both polarities: on a check row a set bit means enabled, on a check off
                    // row, such as Voice Prompt on F:0008, a clear bit does, and the cell text no
                    // longer shows the difference.
                    EXPECT_EQ(CheckTextFor(row, d), enable ? "0" : "1") << where;
                }
                // What follows is for combo rows; a check row has no item list to go through.
                continue;
            }
            // Check rows are done by now, so a row of a third cell kind would stop here instead of
            // being treated as a combo.
            ASSERT_EQ(row.cell, CellKind::kCombo) << where;
            // The record is an argument because another field can pick the list. On 0x3216 with
            // speaker type 8 the equalizer offers the eqMusic items while the low four bits of
            // basic word 4 hold 9, and the eq5 items otherwise.
            const std::string items = ComboItemsText(row, 0, d);
            ComboModel model;
            // The text holds items alone. As ComboModel takes a first line that is repeated
            // further down for a selection, an item list has to start with a text that occurs
            // once; the model then begins without a selection, which the last check on it relies
            // on.
            model.Initialize(items);
            const int count = model.Count();
            // Without at least one item the loop below would check nothing and the row would pass
            // unseen.
            ASSERT_GT(count, 0) << where;
            for (int i = 0; i < count; ++i) {
                // Takes the row without its layout, so it is about this row's own value.
                // ApplyComboChoice, used for the Speakers row further down, gets the whole layout
                // because a choice there also changes a bit of another row.
                StoreComboChoice(row, i, d);
                // Storing and reading have to undo each other through the row's transform. On a
                // level10 row with -1*i+10, item 0 is stored as 10 and item 9 as 1, and both must
                // come back as their index. On Intercom-Sorvane Blend Sensitivity of 0x3162, with
                // 1*i+1 in bits 7 to 9, item 4 is stored as 5, which is 0x0280 in the word.
                EXPECT_EQ(ComboIndexFor(row, d), i) << where << " option " << i;
            }
            // Items run from 0 to count - 1, so count is the first index that has to be refused,
            // and -1 the nearest one below.
            EXPECT_FALSE(model.SetCurSel(count)) << where;
            EXPECT_FALSE(model.SetCurSel(-1)) << where;
            // Neither refused index may leave a selection behind. An empty text is also what a
            // user sees when the device holds a value the list has no item for.
            EXPECT_EQ(model.Text(), "") << where;
        }
    }
}

namespace {

// What a row shows for a record: the selected item ("" without a selection) or "Enable"/"Disable", and "(off)"
// while the cell is disabled.
std::string shown(const RowDef& row, const CDeviceData& d, const LayoutContext& ctx) {
    // Gives one short text per cell, so value and disabling are compared together. The value is
    // worked out for a disabled cell too: Disable (off) says that the stored state is still
    // displayed while the cell takes no input.
    std::string s;
    if (row.cell == CellKind::kCheck) {
        // CheckTextFor has already accounted for the row's polarity, so 0 reads as Enable for
        // on-flags and off-flags alike.
        s = CheckTextFor(row, d) == "0" ? "Enable" : "Disable";
    } else {
        ComboModel model;
        // The items are built from the same record that gives the index two lines on. Both have to
        // see the same state, since a field such as Speakers can swap the equalizer's list; with
        // two records the index could land on a text of the wrong list.
        model.Initialize(ComboItemsText(row, 0, d));
        // The index may lie outside the list when the stored value has no item. SetCurSel refuses
        // it and the text stays empty. The volume of 0x3560 uses 1*i+8: a stored 8 is item 0 and
        // shows 1, while a stored 13 would be item 5 of 0 to 4 and shows nothing.
        model.SetCurSel(ComboIndexFor(row, d));
        s = model.Text();
    }
    // Disabling depends on the context as well as on the record, since a rule such as always@2
    // looks at the hardware variant. The suffix is added to an empty value too, so a disabled
    // combo without a selection gives a space followed by (off).
    return IsRowDisabled(row, d, ctx) ? s + " (off)" : s;
}

// Writes down the ten basic words by naming the few that are not 0: words({{0, 10}, {2, 1 << 11}})
// gives word 0 the value 10, word 2 the value 0x0800 and the others 0. An index named twice keeps
// the later value.
std::array<int, 10> words(std::initializer_list<std::pair<int, int>> set) {
    // The braces zero the array. Without them the words that are not named would hold
    // indeterminate values.
    std::array<int, 10> w{};
    // The index is not checked, so a case has to keep to 0 to 9.
    for (auto [i, v] : set) w[std::size_t(i)] = v;
    return w;
}

}  // namespace

// Sets the raw words of a record by hand and checks what one cell then displays. This catches a
// wrong shift, offset or list that a round trip can miss, because there the same mistake is made
// on the way in and on the way out.
TEST(LayoutTable, ValuesShownAndCellsDisabled) {
    struct {
        // Describes the device alone; the empty key and the row count 0 in it are not looked at by
        // this test.
        LayoutCase where;
        // Whole words and not fields, so a case also fixes where a field lies. 9 << 4 in word 1
        // puts 9 into bits 4 to 7. The eight languages of 0x6039 take 0 to 7, so the cell is
        // empty; 1 << 4 gives Italian.
        std::array<int, 10> basic;
        // Kept apart from the words because m_nSorvaneBlend is a field of its own. On 0x6039
        // kGolden marks HD Intercom as off while set(-), where - stands for a flag found in none
        // of the words sent. The cell is still disabled while the flag is 1, so the flag has to be
        // set directly.
        int blend;  // the Sorvane Blend flag
        // Zero-based position in the layout found for the device. For 0x6039, 10 is Headset
        // Language, the last of the eleven rows under 6038.
        int row;
        // The text that shown gives. On 0x3112 at 3.3, 3 << 14 puts 3 into the speakers field of
        // word 3. No item stands for 3, so row 15 is empty, but the field is nonzero and so still
        // locks Audio Boost in row 14.
        const char* expected;
    } cases[] = {
        // 0x6039: the eight-language list read from basic word 1 bits 4-7.
        {{"", 0x6039, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 4}}), 0, 10, "Italian"},
        {{"", 0x6039, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 9 << 4}}), 0, 10, ""},
        {{"", 0x6039, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 11}}), 0, 5, "Enable"},
        {{"", 0x6039, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 1, 1, "Disable (off)"},
        // 0x3340: the language list follows the language pack; the equalizer follows HD Speaker Accessory.
        {{"", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 0}, words({{1, 1}}), 0, 8, "Danish"},
        {{"", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 2, 0}, words({}), 0, 8, "Russian"},
        {{"", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 1, "Off (off)"},
        {{"", 0x3340, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 13}}), 0, 1, "Off"},
        {{"", 0x3341, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 0, "Off (off)"},
        // 0x3560: channel 1..9 and volume 8..12.
        {{"", 0x3560, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 9}}), 0, 0, "Channel 9"},
        {{"", 0x3560, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 10}}), 0, 0, ""},
        {{"", 0x3560, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 8}}), 0, 1, "1"},
        {{"", 0x3560, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 13}}), 0, 1, ""},
        // 0x3128: channel setting 1..9.
        {{"", 0x3128, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 1 << 6}}), 0, 0, "CH 1 (Common)"},
        {{"", 0x3128, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 0, ""},
        // 0x3217 and 0x3170: the stored Czech (11) and Brazilian Portuguese (12) on the Czech list.
        {{"", 0x3217, {1, 0, 0, 0}, 3, 5, 0, 8, 0, 0}, words({{3, 11}}), 0, 0, "Czech"},
        {{"", 0x3170, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 12}}), 0, 0, "Brazilian Portuguese"},
        {{"", 0x3162, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 11}}), 0, 0, ""},
        // 0x6811: the same value on the three language-pack lists.
        {{"", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 0}, words({{2, 1}}), 0, 0, "Danish"},
        {{"", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{2, 1}}), 0, 0, "French"},
        {{"", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 2, 0}, words({{2, 1}}), 0, 0, "Danish"},
        {{"", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 1, 0}, words({{2, 10}}), 0, 0, ""},
        {{"", 0x6811, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{2, 10}}), 0, 0, "Czech"},
        {{"", 0x6800, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 1 << 1}}), 0, 3, "Enable"},
        {{"", 0x6800, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 5 << 8}}), 0, 4, ""},
        // 0x5570: hardware variant 2 locks Audio Boost and HD Speaker Accessory; variant 0 follows the accessory.
        {{"", 0x5570, {1, 4, 0, 0}, 3, 5, 2, 0, 0, 0}, words({}), 0, 10, "Enable (off)"},
        {{"", 0x5570, {1, 4, 0, 0}, 3, 5, 2, 0, 0, 0}, words({}), 0, 11, "Disable (off)"},
        {{"", 0x5570, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 10, "Enable"},
        {{"", 0x5570, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 9}}), 0, 10, "Enable (off)"},
        {{"", 0x5570, {1, 4, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 12, "Off (off)"},
        {{"", 0x5580, {2, 6, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 9}}), 0, 12, "Off"},
        // 0x3215: the accessory is the Speakers value 8 (its row is there from firmware 1.1 on).
        {{"", 0x3215, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{4, 8}}), 0, 2, "Enable"},
        {{"", 0x3215, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{4, 8}}), 0, 1, "Enable (off)"},
        {{"", 0x3215, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{4, 9}}), 0, 3, "Off (off)"},
        {{"", 0x3215, {1, 1, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{1, 1 << 11}}), 0, 7, "Disable (off)"},
        {{"", 0x3215, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{4, 9}}), 0, 2, "Off (off)"},
        // 0x3112 from 3.3: the Speakers value decides Audio Boost and the equalizer's list.
        {{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 14, "Enable"},
        {{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 16, "Off (off)"},
        {{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 1 << 14}}), 0, 16, "Music Balance"},
        {{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 3 << 14}}), 0, 15, ""},
        {{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{3, 3 << 14}}), 0, 14, "Enable (off)"},
        // The 0x3134 group disables Audio Boost for the Speakers value 8; 0x3212 does not.
        {{"", 0x3134, {1, 1, 0, 0}, 3, 5, 0, 8, 0, 0}, words({{4, 8}}), 0, 4, "Enable (off)"},
        {{"", 0x3212, {1, 1, 0, 0}, 3, 5, 0, 8, 0, 0}, words({{4, 8}}), 0, 4, "Enable"},
        // Sorvane Blend disables only HD Voice on 0x5552.
        {{"", 0x5552, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 1 << 13}}), 1, 1, "Enable (off)"},
        {{"", 0x5550, {2, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 1, 2, "Intercom (off)"},
        // 0x4310 group: level 10 is "Level 1", 1 is "Level 10", 0 shows nothing; Tandelwise™ frees the row.
        {{"", 0x4310, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 10}, {2, 1 << 11}}), 0, 1, "Level 1"},
        {{"", 0x4310, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({{0, 1}}), 0, 1, "Level 10 (off)"},
        {{"", 0x4310, {1, 0, 0, 0}, 3, 5, 0, 0, 0, 0}, words({}), 0, 1, " (off)"},
    };
    for (const auto& c : cases) {
        const CDeviceData rec = recognizedFor(c.where);
        // Used twice, for finding the layout and for the disabling in shown, so the state that
        // chose the rows also decides which of them are locked. On 0x5570 at 1.4 the variant turns
        // Enable into Enable (off) in row 10.
        const LayoutContext ctx = contextFor(c.where, rec);
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr) << std::hex << c.where.product;
        // The base is the record RecordFor makes for the product and firmware, as in the golden
        // comparison; the two assignments after it put the state of the case on top.
        CDeviceData d = rowcheck::RecordFor(c.where.product, rec);
        // Replaces all ten words at once, so nothing that was in them before can influence the
        // cell. Fields outside the words keep what RecordFor gave them: the 0x5570 cases expect
        // Audio Boost, which sits in the feature word, to show Enable without setting it.
        d.m_naBasicSettingWujarn = c.basic;
        // Set in each case, to 0 as well, so the blend is not left to whatever the record started
        // with.
        d.m_nSorvaneBlend = c.blend;
        // The row number is used without a range check, so a case has to name a row its layout
        // has. An example of the value: on 0x4310 word 0 is read through -1*i+10, so 10 is item 0,
        // Level 1, and 1 is item 9, Level 10. A 0 would be item 10, past the list, and just the
        // suffix is left.
        EXPECT_EQ(shown(layout->rows[std::size_t(c.row)], d, ctx), c.expected)
            << std::hex << c.where.product << std::dec << " row " << c.row;
    }
}

// 0x3112 from 3.3: a speaker chosen on the Speakers row turns the Audio Boost bit on, so the Audio Boost row shows
// it ("1") and takes no change, and the equalizer opens; the first item leaves the bit and frees Audio Boost.
TEST(LayoutTable, ChoosingASpeakerTurnsAudioBoostOnAndLocksIt) {
    // 0x3112 shows the Speakers row at 3.3. At 3.1 and 3.2 an HD Speaker Accessory check stands in
    // that place, so an older firmware here would have no row to choose from.
    const LayoutCase where{"", 0x3112, {3, 3, 0, 0}, 3, 5, 0, 0, 0, 0};
    const CDeviceData rec = recognizedFor(where);
    // Kept for the whole test, because shown needs it again for each question about a disabled
    // cell; it points at rec above.
    const LayoutContext ctx = contextFor(where, rec);
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    // The rows are found by setting, so the checks on Audio Boost and the equalizer would follow
    // those rows to another place in the list.
    const int speakers = layout->Find(Setting::kSpeakers);
    const int boost = layout->Find(Setting::kAudioBoost);
    const int equalizer = layout->Find(Setting::kAudioEqualizer);
    // In kGolden under 3112.I, Speakers is row 15, with Audio Boost just before it at 14 and Audio
    // Equalizer just after it at 16. A missing row stops the test here, before the number is used.
    ASSERT_EQ(speakers, 15);
    struct Case {
        // Stored without an offset: items 0, 1 and 2 become the same numbers in bits 14 and 15 of
        // basic word 3, so item 2 is 0x8000 in the word.
        int index;
        // The state expected afterwards for 0x0400 in basic word 0, the bit behind the Audio Boost
        // row. That row is of the check off kind, so a set bit reads as Disable and a clear one as
        // Enable.
        bool bit;
        const char* boost;
        const char* equalizer;
    } cases[] = {
        {1, true, "Disable (off)", "Music Balance"},
        {2, true, "Disable (off)", "Off"},
        {0, false, "Enable", "Off (off)"},
    };
    for (const Case& c : cases) {
        // A new record for each choice; otherwise the bit set by items 1 and 2 would still be
        // there when item 0 is checked last.
        CDeviceData d = rowcheck::RecordFor(where.product, rec);
        // Cleared first. A set bit afterwards then has to come from the choice, and for item 0 a
        // clear bit shows that the choice left it alone.
        d.m_naBasicSettingWujarn[0] &= ~0x0400;
        // Goes through the layout and a row number, since the choice writes the Speakers bits and
        // also a bit that belongs to the Audio Boost row.
        ApplyComboChoice(*layout, speakers, c.index, d);
        // Checks the chosen row's own field before its effects on the others, so a failure tells
        // which of the two went wrong.
        EXPECT_EQ(d.GetSpeakers2(), c.index);
        // The mask leaves either 0 or 0x0400, and the comparison with 0 turns that into the bool
        // the case holds.
        EXPECT_EQ((d.m_naBasicSettingWujarn[0] & 0x0400) != 0, c.bit) << c.index;
        // The cell text without the disabling: 1 ticks the Disable half.
        EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(boost)], d), c.bit ? "1" : "0") << c.index;
        // The same cell with its lock. A nonzero speakers field disables the row, so items 1 and 2
        // give Disable (off); with item 0 the row is open and its clear bit shows Enable.
        EXPECT_EQ(shown(layout->rows[std::size_t(boost)], d, ctx), c.boost) << c.index;
        // The equalizer's own value is the same in all three cases; its list and its lock change.
        // With Speakers 1 the value is read through eqMusic and comes out as Music Balance, with 2
        // through eq5 and comes out as Off, and with 0 it is Off again but disabled.
        EXPECT_EQ(shown(layout->rows[std::size_t(equalizer)], d, ctx), c.equalizer) << c.index;
    }
    // A row without the effect changes nothing else.
    CDeviceData d = rowcheck::RecordFor(where.product, rec);
    // Cleared as in the loop, so that the check at the end would notice a bit being set.
    d.m_naBasicSettingWujarn[0] &= ~0x0400;
    // The equalizer stores in bits 11 to 13 of word 3 and has no effect on other rows, so the
    // boost bit in word 0 has to stay clear even for a choice other than the first item.
    ApplyComboChoice(*layout, equalizer, 2, d);
    EXPECT_EQ(d.m_naBasicSettingWujarn[0] & 0x0400, 0);
}

// The item lists are built for a UI language given as a number: 0 gives the English texts and 1
// those of another language. Apart from the first two checks this test stays with language 0 and
// pins down positions that the language rows rely on.
TEST(LayoutTable, ChannelItemsFollowTheUiLanguage) {
    const auto fr = NumberedChannelList(1);
    // A wrong size has to stop the test, because the next line reads the ninth item.
    ASSERT_EQ(fr.size(), 9u);
    // Item 8 is channel 9: the number shown is the index plus 1, the same step as the 1*i+1 with
    // which a channel is stored. The word before it comes from the text table, so the expected
    // text is put together from there and not written out.
    EXPECT_EQ(fr[8], text::PickText(text::ChannelTable, 1) + " 9");
    // A second channel list, with texts of its own. It belongs to the Channel Setting row of
    // 0x3128, where this first item is stored as 1 in bits 6 to 9 of basic word 3; a stored 0 has
    // no item and leaves the cell empty.
    EXPECT_EQ(ChannelList(0).front(), "CH 1 (Common)");
    // Position and stored number differ here. Czech is item 9, yet ValuesShownAndCellsDisabled
    // expects 0x3217 to show Czech for a stored 11. Code that works with this list must not take
    // the index for the stored value.
    EXPECT_EQ(CzechElevenLanguageList(0)[9], "Czech");
    // Pack 0 leaves Russian out, which moves the languages after it up by one: Chinese is item 6
    // here, while the 0x3320 case in FieldRowsShowTheirValues shows it for a stored 7.
    EXPECT_EQ(LanguagePack0List(0)[6], "Chinese");
    // The pack decides what a stored number means. A 1 shows Danish on 0x6811 with pack 1, and the
    // same 1 shows French with pack 0, so a list has to be chosen before a value is named.
    EXPECT_EQ(LanguagePack1List(0)[1], "Danish");
    // Russian is first here, so a device with pack 2 whose language field is 0 shows Russian. The
    // 0x3340 case with all words 0 and the 0x3330 case further down both expect that.
    EXPECT_EQ(OtherPackList(0).front(), "Russian");
    // The whole list is compared because its order carries the stored numbers: on 0x6039 a 1 in
    // bits 4 to 7 of word 1 shows Italian, item 1, and a 9 shows nothing, since the last item,
    // Slovene, is 7.
    EXPECT_EQ(EightLanguageList(0), (std::vector<std::string>{"English", "Italian", "French", "German", "Spanish",
                                                              "Dutch", "Polish", "Slovene"}));
}

// A change other rows depend on rebuilds the list of the 0x31xx, 0x32xx and 0x33xx intercoms and 0x3900; other
// changes and other products refresh the cells in place.
TEST(LayoutTable, RebuildAfterADependencyChange) {
    // A case clicks one check row and says whether ApplyCheckBox has to ask for a new list. Two
    // things must come together for true: the product is one that rebuilds, and the click touches
    // something another row depends on.
    struct {
        int product, major, minor, speakerType;
        // A setting and not a row number, because the same setting stands in different places in
        // the layouts of these products.
        Setting setting;
        // The direction matters where rows exclude each other. On 0x3900, switching HD Intercom on
        // clears Bluetooth Intercom Tandelwise™ and asks for a new list. Switching it off changes
        // no other row, so nothing has to be rebuilt.
        bool enable;
        // The expected answer. 0x3350 and 0x5592 share one layout, in which Tandelwise™ disables
        // three rows, yet just 0x3350 expects a rebuild, so the layout alone does not decide it.
        bool rebuild;
    } cases[] = {
        {0x3110, 3, 1, 0, Setting::kBluetoothIntercomTandelwise, false, true},  // frees HD Intercom
        {0x3110, 3, 1, 0, Setting::kVoxPhone, true, false},
        {0x3340, 1, 0, 0, Setting::kHdSpeakerAccessory, false, true},
        {0x3350, 1, 0, 0, Setting::kTandelwise, false, true},
        {0x3900, 1, 0, 0, Setting::kHdIntercom, true, true},  // the exclusion
        {0x3900, 1, 0, 0, Setting::kHdIntercom, false, false},
        {0x5592, 1, 0, 0, Setting::kTandelwise, true, false},  // not an intercom of those families
        {0x5580, 2, 6, 0, Setting::kHdSpeakerAccessory, true, false},
    };
    for (const auto& c : cases) {
        // The language pack and the states that a LayoutCase would carry make no difference to
        // these cases, so record and context are filled in by hand and the rest keeps its
        // defaults.
        CDeviceData rec;
        rec.m_nProductId = c.product;
        rec.m_nFwMajor = c.major;
        rec.m_nFwMinor = c.minor;
        LayoutContext ctx;
        ctx.productId = c.product;
        ctx.recognized = &rec;
        ctx.speakerType = c.speakerType;
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr) << std::hex << c.product;
        // A copy, so that the click does not alter rec, which ctx still points at.
        CDeviceData d = rec;
        const int row = layout->Find(c.setting);
        // Guards the click below. A case that names a setting its layout does not show has to stop
        // here, since there would be no row to click.
        ASSERT_GE(row, 0) << std::hex << c.product;
        // The click goes the same way as in EveryRowShowsWhatItStored, but here the other half of
        // its result is looked at. Switching Bluetooth Intercom Tandelwise™ off on 0x3110 gives
        // true because HD Intercom is disabled while it is on; a click on VOX Phone of the same
        // product gives false, as no row depends on it.
        EXPECT_EQ(ApplyCheckBox(*layout, row, c.enable, d).rebuild, c.rebuild) << std::hex << c.product;
    }
    // Asks about the product alone, without a row or a record: which products rebuild at all.
    EXPECT_TRUE(RebuildsWholeList(0x3264));
    EXPECT_TRUE(RebuildsWholeList(0x3370));
    // Looks close to the families but is not one of them: the id starts with 0x34, and the
    // families are 0x31xx, 0x32xx and 0x33xx.
    EXPECT_FALSE(RebuildsWholeList(0x3400));
    // 0x3900 counts as a single product. The id next to it does not, so the test for it has to
    // compare the whole id and not the upper byte.
    EXPECT_FALSE(RebuildsWholeList(0x3901));
}

// Products without a block get no list.
TEST(LayoutTable, UnknownProductsHaveNoLayout) {
    // Left as constructed. None of the products below has an entry in the table, so no firmware or
    // state in the record could change the answer.
    CDeviceData rec;
    // Several are neighbours of products that do have a layout: 0x3131 lies between 0x3130 and
    // 0x3132, 0x5411 between 0x5410 and 0x5412, 0x6027 between 0x6026 and 0x6028. A lookup that
    // worked by ranges would find them. 0x4d06 is a product with fixed controls.
    for (int product : {0x0000, 0x3020, 0x4d06, 0x3131, 0x5411, 0x6027, 0xFFFF}) {
        LayoutContext ctx;
        ctx.productId = product;
        ctx.recognized = &rec;
        // No entry means a null pointer. That is not the same as an empty list: 0x3130 and the
        // speed-dial products do have an entry, with 0 rows. A caller has to check the pointer
        // before it counts rows.
        EXPECT_EQ(FindLayout(ctx), nullptr) << std::hex << product;
    }
}

namespace {

// The words the settings writer sends to a product (basic words B0.., the feature word F, the second flag word
// R, the word pairs PA and PB, the camera words C0..).
std::set<std::string> writerWords(int product, const CDeviceData& fw) {
    // Basic words are sent from the first one on without gaps, so a count says enough: basic(3) is
    // B0, B1 and B2. The names are the ones used in kGolden and in the footprints that the test
    // below compares with them.
    auto basic = [](int count) {
        std::set<std::string> s;
        for (int i = 0; i < count; ++i) s.insert("B" + std::to_string(i));
        return s;
    };
    // Captures the product by value, so the tests below have to name just the ids.
    auto in = [product](std::initializer_list<int> ids) {
        return std::find(ids.begin(), ids.end(), product) != ids.end();
    };
    // True when the record's firmware is 1.1 or later. Three places below need it, for the 0x3134
    // group, for 0x5622 with 0x5624 and for 0x5623: each of them gets one more word from that
    // firmware on.
    const bool from11 = fw.CompareFirmwareVersion(1, 1) >= 0;
    // From here on the first match returns, so the order of the tests is part of the answer: a
    // single id has to stand above a mask that would also cover it. The products named here get
    // ten words, B0 to B9, although their rows in kGolden reach no further than B4.
    if (in({0x4210, 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430})) return basic(10);
    // The two rows of 0x3560 take one word each, Channel in B0 and Volume in B1.
    if (product == 0x3560) return basic(2);
    // One word is enough for the single Channel row of the layout 3570.
    if (in({0x3570, 0x3540, 0x3500})) return basic(1);
    // These products keep their switches in the feature word F, and language, equalizer and
    // speaker accessory in basic word 1. PA is allowed for the whole group, though within it just
    // the layout 6038 has a row there, VOX Sensitivity.
    if (in({0x5590, 0x3085, 0x3350, 0x3360, 0x3370, 0x3340, 0x3341, 0x3400, 0x4023,
            0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039, 0x5591, 0x5595, 0x5592,
            0x5593, 0x5594, 0x6900, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445}))
        return {"F", "B1", "PA"};
    // The mask covers 0x6800 to 0x680F; 0x6810 and the ids after it lie outside and are named one
    // by one. The rows need all three words: switches in B0, equalizer and the two sensitivities
    // in B1, language in B2.
    if ((product & 0xFFF0) == 0x6800 || product == 0x6810 || product == 0x6811 || product == 0x6812 ||
        product == 0x6815)
        return basic(3);
    // 0x6510 has its equalizer and sensitivities in B1, and 0x3150 its language in bits 4 to 7 of
    // B1. 0x3150 has to be caught here, because the mask for 0x31xx further down would allow it
    // four words and a row on B2 or B3 would then pass.
    if (in({0x6510, 0x6500, 0x3150})) return basic(2);
    // Here the equalizer sits in bits 4 to 6 of B1 and the language in the low four bits of B2, so
    // the third word is needed.
    if (in({0x5553, 0x5552})) return basic(3);
    // Below 2.1 the device gets B0 and B1, from 2.1 on B0 to B3. That is the firmware at which
    // Unit Language, on B3:000F, joins the list as layout 3110.C, so the row and its word appear
    // together.
    if (product == 0x3110) return basic(fw.CompareFirmwareVersion(2, 1) < 0 ? 2 : 4);
    // 0x3127 shows the rows of 31xx.B, and those end at B1. Without this line the mask below would
    // answer with four words.
    if (product == 0x3127) return basic(2);
    // Five words with no look at the firmware. B4 holds Speakers in its low four bits and Voice
    // Assistant in bit 8, and 0x3216 has rows for both at 1.0 already.
    if (in({0x3212, 0x3216, 0x3221, 0x3264, 0x3214, 0x3217, 0x3232, 0x3260, 0x3148, 0x3154})) return basic(5);
    // The fifth word comes with firmware 1.1. At 1.0 the layouts 32xx.B.10 and 3215.10 therefore
    // leave out the rows on B4. Their equalizer still looks at that word, to pick its list or to
    // disable itself, but reading is not limited here; this set is about what rows write.
    if (in({0x3134, 0x3210, 0x3218, 0x3211, 0x3215, 0x3132})) return basic(from11 ? 5 : 4);
    // Three words below 3.0 and four from 3.0 on. The first rows on B3 for 0x3112, HD Speaker
    // Accessory and Audio Equalizer, come at 3.1, so at 3.0 the word is sent while no row uses it.
    if (in({0x3112, 0x3114})) return basic(fw.CompareFirmwareVersion(3, 0) < 0 ? 3 : 4);
    // What is left of the 0x31xx and 0x32xx families, together with 0x3900, sends B0 to B3. A new
    // product of these families that sends another number of words needs a line of its own above
    // this one.
    if ((product & 0xFF00) == 0x3100 || product == 0x3900 || (product & 0xFF00) == 0x3200) return basic(4);
    // Named one by one because the 0x33xx ids do not agree: 0x3340 and 0x3350 were answered above
    // with F, B1 and PA, and 0x3300 follows below with F and B1. A mask here would take in 0x3300
    // wrongly.
    if (in({0x3320, 0x3310, 0x3330})) return basic(4);
    // Like the group with F, B1 and PA, but without the word for VOX Sensitivity, which has no row
    // in the layouts of these products. On 0x5580 B1 holds HD Speaker Accessory in bit 9 beside
    // the equalizer in bits 5 to 7.
    if (in({0x5580, 0x5570, 0x5534, 0x3300, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330}))
        return {"F", "B1"};
    // Both word pairs are sent: VOX Sensitivity is stored in PA and Smart Volume Control in PB. B1
    // carries Unit Language, which the 5428 layouts show and the 5426 ones do not. A word in the
    // set may be without a row; a row without its word in the set is what fails.
    if (in({0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426})) return {"F", "B1", "PA", "PB"};
    // Outside the feature word these layouts have a single row, VOX Sensitivity on PA. R is sent
    // as well but no row of theirs uses it.
    if (in({0x5520, 0x6112, 0x6114, 0x5526, 0x5720})) return {"F", "R", "PA"};
    // Two more camera words come with firmware 2.0. Below it Video Mode is bit 1 of C0; from 2.0
    // on it is bits 6 and 7 of C2, next to the two intervals and the microphone gain. The set type
    // is spelled out in both branches because a bare brace list has no type and cannot be an
    // operand of a conditional expression.
    if (product == 0x5510)
        return fw.CompareFirmwareVersion(2, 0) < 0 ? std::set<std::string>{"F", "R", "C0", "C1"}
                                                   : std::set<std::string>{"F", "R", "C0", "C1", "C2", "C3"};
    // PA is added with 1.1, the firmware at which VOX Sensitivity joins the list as layout 5622.K.
    // Smart Volume Control is stored in PB and is there at 1.0 already, so PB is in both sets.
    if (in({0x5622, 0x5624}))
        return from11 ? std::set<std::string>{"F", "R", "PA", "PB"} : std::set<std::string>{"F", "R", "PB"};
    // The same step for 0x5623. At 1.0 it shows 5710.F, whose rows are all in F; at 1.1 the layout
    // 5623.H adds VOX Sensitivity on PA. It has no Smart Volume Control row, and PB is not sent.
    if (product == 0x5623) return from11 ? std::set<std::string>{"F", "R", "PA"} : std::set<std::string>{"F", "R"};
    // Layout 6400.T has VOX Sensitivity at firmware 1.0 already, so PA does not depend on the
    // firmware here.
    if (product == 0x6400) return {"F", "R", "PA"};
    // Products with a single row. For 0x5560 and 0x5562 it is FM Station Guide in F, for 0x5564
    // and 0x4050 it is Unit Language in B1.
    if (in({0x5560, 0x5562, 0x5564, 0x4050})) return {"F", "B1"};
    // Both pairs at any firmware: even the shortest layout of this group, 5410.1, has VOX
    // Sensitivity on PA and Smart Volume Control on PB. R is not sent to them.
    if (in({0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416})) return {"F", "PA", "PB"};
    // The six rows of layout 6020.7 need F and, for VOX Sensitivity, PA. B2, which the next group
    // gets, is not sent to these three.
    if (in({0x6020, 0x6022, 0x6024})) return {"F", "PA"};
    // B2 holds the ESS settings, the configuration in bits 0 and 1 and the sensitivity in bits 2
    // and 3. The 6014 and 6028 layouts have no ESS rows, but the word goes to those products too.
    if (in({0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        return {"F", "B2", "PA"};
    // Whatever no test above names gets F and R. 0x5576 is the product whose layout uses R, for
    // Auto-start Recording in bit 0. A new product that is not entered above also ends here, and a
    // row of it on any other word then fails the test below.
    return {"F", "R"};
}

}  // namespace

// No row shows a setting that the settings writer never sends to the product.
TEST(LayoutTable, EveryRowWritesWhatTheWriterSends) {
    // Holds two separately kept statements against each other: the bits each row changes and the
    // words writerWords names. When the settings writer starts or stops sending a word,
    // writerWords has to be changed with it, or this test compares with an old state.
    for (const LayoutCase& c : kCases) {
        const CDeviceData rec = recognizedFor(c);
        const Layout* layout = FindLayout(contextFor(c, rec));
        ASSERT_NE(layout, nullptr);
        // Depends on the firmware of the case as well as on the product. 0x3211 at 1.0 is allowed
        // B0 to B3 and at 1.1 also B4, so the same row can be right for one case and wrong for the
        // other.
        const std::set<std::string> sent = writerWords(c.product, rec);
        // The state from which changes are counted, built the same way as for the golden
        // descriptions.
        const CDeviceData base = rowcheck::RecordFor(c.product, rec);
        for (int r = 0; r < int(layout->rows.size()); ++r) {
            const RowDef& row = layout->rows[std::size_t(r)];
            std::vector<int> values;
            // For a combo the values tried are the row's transform applied to -1 to 15, seventeen
            // of them. With 1*i+8 that is 7 to 23, with -1*i+10 it is 11 down to -5. They run past
            // the items on both sides, so the footprint does not depend on which of them the base
            // record already holds.
            for (int i = -1; i < 16; ++i) values.push_back(row.sign * i + row.offset);
            // A check row stores one of two values, and which two depends on the row: HD Speaker
            // Accessory on 0x3215 is given as check 0/2 in kGolden and Tuvren Oskald Mic as check
            // 1/0. The binding's own pair is therefore tried beside 0 and 1, in place of the combo
            // values.
            if (row.cell == CellKind::kCheck) values = {0, 1, row.binding.enableValue, row.binding.disableValue};
            // The footprint lists the changed bits as parts such as B1:0800, parted by spaces, so
            // reading from a stream takes them one at a time.
            std::istringstream footprint(rowcheck::Footprint(row.binding, base, values));
            std::string part;
            while (footprint >> part) {
                // Cuts B1:0800 down to B1, the form writerWords uses. A part without a colon, such
                // as -, comes through whole, because find then gives npos and substr takes the
                // full text.
                const std::string word = part.substr(0, part.find(':'));
                // A - is let through here, so a row that changes nothing sent is reported once, by
                // the check that follows, and not also as an unknown word.
                EXPECT_TRUE(word == "-" || sent.count(word))
                    << c.layout << " " << std::hex << c.product << std::dec << " row " << r << " writes " << part;
                // A - means that none of the values tried moved a bit that goes to the device, so
                // the user could change the row without any effect there. It is fine in a
                // disabling rule such as off while set(-), where a flag is read; as a row's own
                // footprint it is a failure.
                EXPECT_NE(word, "-") << c.layout << " " << std::hex << c.product << std::dec << " row " << r
                                     << " changes nothing that is sent";
            }
        }
    }
}

// The help box of rows whose help differs by product.
TEST(LayoutTable, HelpByProduct) {
    // A case names a product, a firmware and a setting, and expects the function that gives the
    // help text and the height of its box.
    struct {
        // The speaker type is 8 in the two 0x3212 cases. With 7 that product has the layout
        // 32xx.F, which lacks a Speakers row, so the case for the Speakers help would have no row
        // to ask about.
        int product, major, minor, speakerType;
        Setting setting;
        // A function of the UI language and not a finished text, because the product name has to
        // be filled in before it can be compared with what HelpFor returns.
        std::string (*help)(int);
        // Goes with the product and the row and not with the text alone. The HD Speaker Accessory
        // text is expected in a box of 160 on 0x5580 and of 180 on 0x3215, and the music equalizer
        // text in 270 on 0x3112 and 310 on 0x3212.
        int height;
    } cases[] = {
        {0x6038, 1, 0, 0, Setting::kHeadsetLanguage, &text::GetInfoUnitLanguage, 180},
        {0x6038, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivityShort, 180},
        {0x3340, 1, 0, 0, Setting::kUnitLanguage, &text::GetInfoHeadsetLanguageVoiceCommand, 180},
        {0x6811, 1, 0, 0, Setting::kUnitLanguage, &text::GetInfoHeadsetLanguage, 180},
        {0x6800, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivityPhone, 180},
        {0x6510, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivityPhone, 180},
        {0x5426, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivity, 180},
        {0x3146, 1, 0, 0, Setting::kUnitLanguage, &text::GetInfoHeadsetLanguage, 180},
        {0x3110, 2, 1, 0, Setting::kUnitLanguage, &text::GetInfoUnitLanguage, 180},
        {0x3162, 1, 0, 0, Setting::kHeadsetLanguage, &text::GetInfoHeadsetLanguage, 180},
        {0x3170, 1, 0, 0, Setting::kHeadsetLanguage, &text::GetInfoHeadsetLanguageVoiceCommand, 180},
        {0x3156, 1, 0, 0, Setting::kAudioEqualizer, &text::GetInfoAudioEqualizerMusic2, 270},
        {0x3212, 1, 0, 8, Setting::kAudioEqualizer, &text::GetInfoAudioEqualizerMusic, 310},
        {0x3212, 1, 0, 8, Setting::kSpeakers, &text::GetInfoSpeakers, 180},
        {0x3112, 3, 3, 0, Setting::kAudioEqualizer, &text::GetInfoAudioEqualizerMusic, 270},
        {0x4310, 1, 0, 0, Setting::kTandelwise, &text::GetInfoTandelwise, 260},
        {0x5526, 2, 0, 0, Setting::kTandelwise, &text::GetInfoTandelwiseIntercom, 280},
        {0x5580, 2, 6, 0, Setting::kHdSpeakerAccessory, &text::GetInfoHdSpeakerAccessory, 160},
        {0x3215, 1, 1, 0, Setting::kHdSpeakerAccessory, &text::GetInfoHdSpeakerAccessory, 180},
        {0x3128, 1, 0, 0, Setting::kChannelSetting, &text::GetInfoChannelSetting, 200},
        {0x5576, 1, 0, 0, Setting::kAutoStartRecording, &text::GetInfoAutoStartRecording, 160},
        {0x5410, 2, 0, 0, Setting::kTandelwise, &text::GetInfoOverlayMusicGps, 280},
        {0x5418, 1, 0, 0, Setting::kTandelwise, &text::GetInfoOverlayIntercom, 280},
        {0x5412, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivity, 180},
        {0x6030, 1, 0, 0, Setting::kTandelwise, &text::GetInfoTandelwiseShort, 260},
        {0x6030, 1, 0, 0, Setting::kAutoOnOff, &text::GetInfoAutoOnOff, 180},
        {0x6022, 1, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivityShort, 180},
        {0x6034, 1, 0, 0, Setting::kEssConfiguration, &text::GetInfoEssConfiguration, 200},
        {0x6012, 1, 0, 0, Setting::kEssSensitivity, &text::GetInfoEssSensitivity, 200},
        {0x6026, 1, 0, 0, Setting::kKestlynDorrow, &text::GetInfoKestlynDorrow, 180},
        {0x5622, 2, 0, 0, Setting::kVoxSensitivity, &text::GetInfoVoxSensitivityLevels, 180},
        {0x6400, 1, 0, 0, Setting::kTandelwise, &text::GetInfoTandelwiseIntercom, 280},
        {0x3142, 1, 0, 0, Setting::kMicrophoneSensitivity, &text::GetInfoMicrophoneSensitivity, 240},
        {0x3330, 1, 0, 0, Setting::kHdSpeakerAccessory, &text::GetInfoHdSpeakerAccessory, 180},
        {0x3320, 1, 0, 0, Setting::kAdvancedFeatures, &text::GetInfoAdvancedFeatures, 240},
        {0x3320, 1, 0, 0, Setting::kUnitLanguage, &text::GetInfoUnitLanguage, 180},
        {0x3154, 1, 0, 0, Setting::kVoiceAssistant, &text::GetInfoVoiceAssistant, 240},
        {0x3116, 1, 0, 0, Setting::kGuestMode, &text::GetInfoGuestMode, 260},
        {0x4050, 1, 0, 0, Setting::kUnitLanguage, &text::GetInfoUnitLanguage, 180},
        {0x5444, 1, 0, 0, Setting::kHeadsetLanguage, &text::GetInfoHeadsetLanguageVoiceCommand, 180},
    };
    for (const auto& c : cases) {
        CDeviceData rec;
        rec.m_nProductId = c.product;
        rec.m_nFwMajor = c.major;
        rec.m_nFwMinor = c.minor;
        LayoutContext ctx;
        ctx.productId = c.product;
        ctx.recognized = &rec;
        // Has to be set before the lookup, which uses it to choose between layouts with and
        // without the Speakers row.
        ctx.speakerType = c.speakerType;
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr) << std::hex << c.product;
        // The search goes by setting and not by label. On 0x5410 at 2.0 the row is labelled
        // Sorvane Blend™, yet it is found as kTandelwise and has a text of its own.
        const int row = layout->Find(c.setting);
        // The number is used as an index in the next line, so a setting that the layout lacks has
        // to stop the test.
        ASSERT_GE(row, 0) << std::hex << c.product;
        // The last argument is the UI language. It has to be the same 0 that is given to
        // GetFilledHelpText, or two translations would be compared.
        const HelpRequest help = HelpFor(layout->rows[std::size_t(row)], ctx, 0);
        // The name of the product is filled in on the expected side too, so the check covers both
        // the choice of text and the name in it. VOX Sensitivity shows how far the choice goes: a
        // short text on 0x6038 and 0x6022, the phone text on 0x6800 and 0x6510, and the one about
        // levels on 0x5622.
        EXPECT_EQ(help.text, text::GetFilledHelpText(c.help, 0, device::GetProductName(c.product, false)))
            << std::hex << c.product;
        EXPECT_EQ(help.height, c.height) << std::hex << c.product;
    }
}

// The end of the product chain: every product whose settings page shows the list has a layout (the speed-dial
// products and 0x3130 an empty one), and none of the products with fixed controls has one.
TEST(LayoutTable, ListProductsHaveLayoutsFixedControlProductsNone) {
    // The ids without a run of neighbours are written out; the loops below add the runs. The list
    // stands here apart from the table it is compared with, so a product lost from the table is
    // noticed.
    std::vector<int> list = {
        0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110,
        0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140,
        0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3221, 0x3232, 0x3240,
        0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3400, 0x3500,
        0x3540, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
        0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
        0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5552, 0x5553,
        0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5710, 0x5720, 0x5910, 0x5920,
        0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
        0x6036, 0x6038, 0x6039, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400,
        0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6700, 0x6810, 0x6811, 0x6812, 0x6815, 0x6900};
    // The five loops add 9, 6, 6, 5 and 6 ids, 32 together. Their bounds are inclusive: 0x3210 to
    // 0x3218 is nine ids, and 0x3221 lies outside and is written out above. 0x6810 and its
    // followers are not reached by the last loop either.
    for (int id = 0x3210; id <= 0x3218; ++id) list.push_back(id);
    for (int id = 0x5440; id <= 0x5445; ++id) list.push_back(id);
    for (int id = 0x5590; id <= 0x5595; ++id) list.push_back(id);
    for (int id = 0x5620; id <= 0x5624; ++id) list.push_back(id);
    for (int id = 0x6800; id <= 0x6805; ++id) list.push_back(id);
    // Counts distinct ids. One left out or one too many changes the number and stops the test; one
    // written twice does not, since the set keeps it once.
    ASSERT_EQ(std::set<int>(list.begin(), list.end()).size(), 175u);
    // The products whose page has fixed controls in place of the list. They must not appear in the
    // layout table, and the last part of the test looks for them there.
    const int fixed[] = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050,
                         0x6000, 0x4D21, 0x4D75, 0x5011, 0x5020, 0x5070, 0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121,
                         0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450,
                         0x6430, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x4D16, 0x4D06, 0x4D86, 0x4D76, 0x4D85,
                         0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010, 0x4021, 0x2120, 0x5210};
    // The same safeguard for the second list: 59 distinct ids, so that a mistyped one that repeats
    // a neighbour is noticed before the table is searched.
    ASSERT_EQ(std::set<int>(std::begin(fixed), std::end(fixed)).size(), 59u);
    std::set<int> named;
    // One set over the products of all entries. A product can stand in several of them, as 0x4210
    // does with a different list for each firmware step, and the set merges these. What is left is
    // which products are named at all.
    for (const LayoutEntry& e : AllLayouts()) named.insert(e.products.begin(), e.products.end());
    // Products that show nothing have to be named as well: 0x3130 and 0x6461 have an entry without
    // rows. Being named is all that is checked here; which layout a given firmware gets is covered
    // by kCases.
    for (int id : list) EXPECT_TRUE(named.count(id)) << std::hex << id << " has no layout";
    // The two forms of the page exclude each other, so a fixed-control product in the table is an
    // error. The loop after this one asks the reverse of the first, that each named product is in
    // the list; together they make the named products and the list the same set.
    for (int id : fixed) EXPECT_FALSE(named.count(id)) << std::hex << id << " has a layout";
    // A product no block names, past the last test of the chain, gets no list.
    for (int id : named) EXPECT_TRUE(std::find(list.begin(), list.end(), id) != list.end()) << std::hex << id;
}

// What the rows of the feature-word and word-pair headsets show for record values, and which cells Sorvane
// Blend™ (Tandelwise) disables.
TEST(LayoutTable, FieldRowsShowTheirValues) {
    using Set = void (*)(CDeviceData&);
    // A case changes a record through a small function and checks what one row then displays.
    // ValuesShownAndCellsDisabled replaces all basic words; here a single field or word is set by
    // name or through its setter, so the fields outside the basic words can be tested too.
    struct {
        // There is no hardware variant, speaker type or as state in these cases; they stay at the
        // defaults of LayoutContext.
        int product, major, minor, fm, langPack;
        // A plain function pointer. The lambdas convert to it because they capture nothing, so a
        // case has to write its value into the lambda itself.
        Set set;
        // Zero-based in the layout for the firmware of the case, and a setting can move between
        // firmwares. On 0x5410 row 4 is VOX Sensitivity at 1.0 and HD Voice at 1.1, where VOX
        // Sensitivity has moved to row 5.
        int row;
        // An empty text is a real expectation and not a gap. A three-level VOX Sensitivity holding
        // 4 would be item 3 of 0 to 2 under 1*i+1, so nothing is selected.
        const char* expected;
    } cases[] = {
        // Off-flags tick "Disable" while nonzero (2 counts like 1); on-flags tick "Enable".
        {0x5910, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nAudioBoost = 2; }, 0, "Disable"},
        {0x5910, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nHandsfreeVOX = 1; }, 1, "Enable"},
        {0x5910, 1, 1, 3, 0, [](CDeviceData& d) { d.m_nFMStationGuide = 1; }, 5, "Enable"},
        {0x5910, 1, 1, 3, 0, [](CDeviceData&) {}, 8, "Enable"},  // Mirrowend Hush™ 0
        // Jovrak volume 0 is "Disable", 4 shows nothing; the three-level VOX sensitivity 2 is "Medium".
        {0x5622, 1, 1, 3, 0, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(0); }, 1, "Disable"},
        {0x5622, 1, 1, 3, 0, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(4); }, 1, ""},
        {0x5622, 1, 1, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(2); }, 5, "Medium"},
        {0x5622, 1, 1, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(4); }, 5, ""},
        {0x5623, 2, 0, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(0); }, 7, ""},
        // Audio Source Priority: 1 "Music", 2 nothing; disabled while Sorvane Blend is on.
        {0x6210, 2, 0, 3, 0, [](CDeviceData& d) { d.m_nAudioSourcePriority = 1; }, 4, "Music"},
        {0x6210, 2, 0, 3, 0, [](CDeviceData& d) { d.m_nAudioSourcePriority = 2; }, 4, ""},
        {0x6400, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 4, "Intercom (off)"},
        {0x6400, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 6, "Disable (off)"},
        {0x6400, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 7, ""},  // VOX stays enabled
        // 0x5624 from 2.0 keeps the three disabled rows without the Tandelwise™ row.
        {0x5624, 2, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 3; }, 5, "Disable (off)"},
        {0x5624, 2, 0, 3, 0, [](CDeviceData&) {}, 5, "Disable"},
        // 0x5410 .. 0x5420: the VOX word 1..5, the volume word 0..3; only HD Voice follows the blend below 2.0.
        {0x5410, 1, 1, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 4, "Disable (off)"},
        {0x5410, 1, 0, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(5); }, 4, "Level 5"},
        {0x5412, 1, 2, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(6); }, 8, ""},
        {0x5414, 1, 1, 3, 0, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(3); }, 1, "High"},
        {0x5416, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 4, "Intercom"},
        {0x5416, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 5, "Disable"},
        {0x5418, 1, 0, 4, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 7, "Disable (off)"},
        // 0x6010 .. 0x6036: ESS in basic word 2, Tandelwise disables Kestlyn Dorrow and HD Intercom.
        {0x6034, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[2] = 1; }, 11, "Headlight + ESS"},
        {0x6034, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[2] = 2; }, 11, "Flashing light + ESS"},
        {0x6010, 1, 1, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[2] = 3; }, 9, "Disabled function."},
        {0x6034, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[2] = 4; }, 12, "Low"},
        {0x6012, 1, 2, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[2] = 8; }, 11, "Medium"},
        {0x6012, 1, 2, 3, 0, [](CDeviceData&) {}, 11, "Medium"},
        {0x6030, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 0, "Enable"},
        {0x6030, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 1, "Disable (off)"},
        {0x6030, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 6, "Disable (off)"},
        {0x6030, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 2, "Disable"},
        {0x6018, 1, 1, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 4, "Disable"},  // never disabled
        {0x6022, 1, 0, 3, 0, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(3); }, 2, "Level 3"},
        // The unit language of basic word 1: 10 "Finnish", 11 nothing, 13 .. 15 read as English.
        {0x4050, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 10; }, 0, "Finnish"},
        {0x5564, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 11; }, 0, ""},
        {0x5564, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 14; }, 0, "English"},
        // 0x5440 .. 0x6900: bits 5 and 7 of word 1 select "Off", bit 7 alone "Treble Boost".
        {0x5441, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 0xA0; }, 0, "Off"},
        {0x6900, 1, 0, 4, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 0x80; }, 0, "Treble Boost"},
        {0x5445, 1, 0, 3, 0, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, 5, "Disable (off)"},
        // The bit rows: the Z-VEK language by pack (pack 0 leaves Russian out), 0x3142's off-bit, the equalizer
        // that HD Speaker Accessory frees, HD Intercom under Bluetooth Intercom Tandelwise™.
        {0x3320, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[3] = 7; }, 0, "Chinese"},
        {0x3320, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[3] = 5; }, 0, "Dutch"},
        {0x3310, 1, 0, 3, 1, [](CDeviceData& d) { d.m_naBasicSettingWujarn[3] = 1; }, 0, "Danish"},
        {0x3330, 1, 0, 3, 2, [](CDeviceData&) {}, 0, "Russian"},
        {0x3310, 1, 0, 3, 1, [](CDeviceData& d) { d.m_naBasicSettingWujarn[3] = 10; }, 0, ""},
        {0x3310, 1, 0, 3, 0, [](CDeviceData&) {}, 2, "Off (off)"},
        {0x3310, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 1 << 13; }, 2, "Off"},
        {0x3320, 1, 0, 3, 0, [](CDeviceData&) {}, 1, "Off"},
        {0x3142, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 1 << 6; }, 3, "Disable"},
        {0x3136, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 1 << 6; }, 4, "Enable"},
        {0x3142, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 2 << 7; }, 4, "Level 2"},
        {0x3148, 1, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[0] = 1 << 10; }, 2, "Disable"},
        {0x3148, 1, 0, 3, 0, [](CDeviceData&) {}, 13, ""},  // VOX sensitivity 0
        {0x3116, 2, 0, 3, 0, [](CDeviceData& d) { d.m_naBasicSettingWujarn[1] = 1 << 11; }, 5, "Disable (off)"},
    };
    for (const auto& c : cases) {
        CDeviceData rec;
        rec.m_nProductId = c.product;
        rec.m_nFwMajor = c.major;
        rec.m_nFwMinor = c.minor;
        // Set before the lookup, because the pack chooses the layout: 0x3310 gets one of three
        // that differ in the language list. With a 1 stored in word 3, pack 1 makes it Danish.
        rec.langPackType = c.langPack;
        LayoutContext ctx;
        ctx.productId = c.product;
        ctx.recognized = &rec;
        // Also part of the choice. With fm 4 some products lose their FM Station Guide row and the
        // rows after it move up by one, so a row number holds for the fm value written in the same
        // case.
        ctx.fmRadioState = FmRadioState(c.fm);
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr) << std::hex << c.product;
        // The row numbers are written by hand and the row is taken below without a range check. A
        // number past the end has to stop here, for instance after a layout has lost a row.
        ASSERT_LT(std::size_t(c.row), layout->rows.size()) << std::hex << c.product;
        // The base record comes first and the change of the case after it, so the value under test
        // is the last one written.
        CDeviceData d = rowcheck::RecordFor(c.product, rec);
        // Setting a whole word also clears the other fields in it. For 0x6900, 0x80 in word 1
        // leaves 4 in the equalizer bits 5 to 7, which shows Treble Boost, and 0 in the language
        // bits. For 0x5441, 0xA0 leaves 5 there, and that shows Off.
        c.set(d);
        // The disabling is part of the text. A blend flag of 3 on 0x5624 locks HD Voice just as a
        // 1 does on 0x6400, so any nonzero value counts as on. 0x5416 at 1.0 has no blend row, and
        // its source and HD Intercom rows stay open with the flag at 1.
        EXPECT_EQ(shown(layout->rows[std::size_t(c.row)], d, ctx), c.expected)
            << std::hex << c.product << std::dec << " row " << c.row;
    }
}
