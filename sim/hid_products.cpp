/*
 * Builds simulated USB products from a product ID and puts them on a bus. Tables of IDs decide a
 * product's kind, and the kind decides which device models are created, whether a second device or
 * interface joins them, and which ID that one gets. The models are filled with fixed sample
 * settings, the name and address being derived from the ID. Separate modules start unplugged and
 * can be made to appear after a command to the main device. Two setters later change the version
 * or name across a product's parts.
 */
#include "sim/hid_products.h"

#include <algorithm>
#include <string>

namespace zt::sim {

namespace {

struct Second {
    std::uint16_t product;
    std::uint16_t second;
};
// Looked up by the first ID alone: 0x4210 leads to 0x4220, but 0x4220 itself matches no table and
// counts as Single.
constexpr Second kPairs[] = {{0x4210, 0x4220}, {0x4310, 0x4320}, {0x4350, 0x4360}, {0x4330, 0x4340},
                             {0x4510, 0x4520}, {0x4530, 0x4540}, {0x4410, 0x4420}, {0x4430, 0x4440}};
constexpr std::uint16_t kTwoInterfaces[] = {0x2030, 0x4610};
constexpr std::uint16_t kAiroha[] = {0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815};
constexpr Second kModules65[] = {
    {0x3150, 0x3160}, {0x5600, 0x5553}, {0x5601, 0x5553}, {0x6500, 0x6501}, {0x6510, 0x6511}};
constexpr std::uint16_t kQuovAiroha[] = {0x5552, 0x5553, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214,
                                         0x3215, 0x3216, 0x3217, 0x3218, 0x3221, 0x3264};
constexpr std::uint16_t kQuovCommand[] = {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
                                          0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148,
                                          0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3232, 0x3240, 0x3260, 0x3320,
                                          0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3900};
// Units whose status answer reports a headset in use with a non-zero byte.
constexpr std::uint16_t kHeadsetStatusNonZero[] = {0x4D06, 0x4D16, 0x4D76, 0x4D86};
// Droqvane units open their module after two mode commands 15; the 65-byte module units after one; the
// others after command 80.
constexpr std::uint16_t kDroqvane[] = {0x5552, 0x5553};

template <typename T, std::size_t N>
bool listed(const T (&list)[N], std::uint16_t id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Returns 0 for an unlisted ID. GetSimProductKind uses that as its test for a match, so no table
// entry may have 0 as its second ID.
std::uint16_t secondOf(const Second* begin, const Second* end, std::uint16_t id) {
    for (const Second* s = begin; s != end; ++s)
        if (s->product == id) return s->second;
    return 0;
}

// One word per byte after a leading zero word, with no terminator: "Zarn 4210" becomes 10 words.
std::vector<std::uint16_t> nameWords(const std::string& name) {
    std::vector<std::uint16_t> words{0};
    for (unsigned char c : name) words.push_back(c);
    return words;
}

// Fixed at 20 words: "5550100" gives 7 digits and 13 zeros, and characters past the twentieth are
// dropped.
std::vector<std::uint16_t> speedDialWords(const std::string& number) {
    std::vector<std::uint16_t> words(20, 0);
    for (std::size_t i = 0; i < number.size() && i < words.size(); ++i)
        words[i] = static_cast<unsigned char>(number[i]);
    return words;
}

std::string hex4(std::uint16_t id) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) text += digits[(id >> shift) & 0xF];
    return text;
}

void fillCommandDevice(SimCommandDevice& d, std::uint16_t productId) {
    d.setVersion({1, 2, 0, 0, 0, 1, 0, 0});
    // The ID forms the last two bytes, 0x42 and 0x10 for 0x4210, so devices with different IDs
    // differ in address. The two interfaces of one product share theirs.
    d.setAddress(
        {0x00, 0x1B, 0x2C, 0x3D, static_cast<std::uint8_t>(productId >> 8), static_cast<std::uint8_t>(productId)});
    const auto name = nameWords("Zarn " + hex4(productId));
    // Items 29 and 60 both hold the name; setSimulatedName also writes both to keep them equal.
    d.setItem(29, name);
    d.setItem(60, name);
    d.setItem(3, {1, 0});
    d.setItem(4, {0x1C21, 0x0583, 0x0020, 0x0020, 0x0008});
    d.setItem(54, {0x1C21, 0x0583, 0x0020});
    d.setItem(5, {0});
    d.setItem(6, {1, 0});
    d.setItem(7, {0x07C0, 0});
    d.setItem(18, {3, 0});
    d.setItem(20, {3, 0});
    d.setItem(23, {3, 0});
    d.setItem(28, {0x0014, 0});
    d.setItem(31, {10});
    d.setItem(32, {1});
    const std::vector<std::uint16_t> fm = {0x66E9, 9000,  0,     8750,  9010,  9500, 9810, 10110,
                                           10350,  10480, 10600, 10700, 10790, 0,    0};
    d.setItem(21, fm);
    d.setItem(68, fm);
    // Items 55 to 57 and 90 to 92 hold the same three numbers. The empty third one is stored as 20
    // zero words, so reading it succeeds.
    for (std::uint8_t item : {55, 90}) d.setItem(item, speedDialWords("0123456789"));
    for (std::uint8_t item : {56, 91}) d.setItem(item, speedDialWords("5550100"));
    for (std::uint8_t item : {57, 92}) d.setItem(item, speedDialWords(""));
    d.setByte3(18, SimHeadsetStatusNonZero(productId) ? 1 : 0);
    d.setByte3(26, 1);
    d.setByte3(27, 1);
}

// The empty lists for blocks 6 and 7 are padded by setBlock to 58 zeros, unlike a block not set,
// for which block() returns an empty vector.
void fillAirohaDevice(SimAirohaDevice& d, std::uint16_t productId) {
    d.setVersion(0, {1, 2, 0, 0, 0});
    d.setVersion(1, {1, 0, 0, 0, 3});
    d.setAddress(
        {0x00, 0x1B, 0x2C, 0x3D, static_cast<std::uint8_t>(productId >> 8), static_cast<std::uint8_t>(productId)});
    const std::string name = "Zarn " + hex4(productId);
    d.setBlock(2, std::vector<std::uint8_t>(name.begin(), name.end()));
    d.setBlock(3, {0x03, 0x00, 0x00, 0x22, 0x00, 0x00});
    const std::string number = "0123456789";
    d.setBlock(5, std::vector<std::uint8_t>(number.begin(), number.end()));
    d.setBlock(6, {});
    d.setBlock(7, {});
}

}  // namespace

bool SimHeadsetStatusNonZero(std::uint16_t productId) { return listed(kHeadsetStatusNonZero, productId); }

// The first match wins, so an ID added to two lists would take the kind tested earlier; the
// present lists have no such overlap. An unknown ID is Single, not an error.
SimProductKind GetSimProductKind(std::uint16_t id) {
    if (secondOf(std::begin(kPairs), std::end(kPairs), id)) return SimProductKind::Pair;
    if (listed(kTwoInterfaces, id)) return SimProductKind::TwoInterfaces;
    if (id == 0x5345 || id == 0x5346 || id == 0xD340) return SimProductKind::TwoModule;
    if (listed(kAiroha, id)) return SimProductKind::Airoha;
    if (secondOf(std::begin(kModules65), std::end(kModules65), id)) return SimProductKind::QuovModule65;
    if (listed(kQuovAiroha, id)) return SimProductKind::QuovAiroha;
    if (listed(kQuovCommand, id)) return SimProductKind::QuovCommand;
    return SimProductKind::Single;
}

// 0 means no separate second ID, which includes TwoInterfaces, where both interfaces sit on one
// device. 0x5345 and 0x5346 name each other, while 0xD340 names itself.
std::uint16_t GetSimSecondProductId(std::uint16_t id) {
    switch (GetSimProductKind(id)) {
        case SimProductKind::Pair: return secondOf(std::begin(kPairs), std::end(kPairs), id);
        case SimProductKind::TwoModule: return id == 0x5345 ? 0x5346 : id == 0x5346 ? 0x5345 : 0xD340;
        case SimProductKind::QuovModule65: return secondOf(std::begin(kModules65), std::end(kModules65), id);
        case SimProductKind::QuovAiroha: return 0x3220;
        case SimProductKind::QuovCommand: return 0x3120;
        default: return 0;
    }
}

// Which models in the result are set depends on the kind, so callers must expect null ones. Airoha
// products, for example, return early without main.
SimProduct addSimulatedProduct(SimUsbBus& bus, std::uint16_t productId, std::uint16_t vendorId, ModuleArrival arrival,
                               std::chrono::milliseconds moduleDelay) {
    SimProduct p;
    p.productId = productId;
    const SimProductKind kind = GetSimProductKind(productId);
    const std::uint16_t secondId = GetSimSecondProductId(productId);
    if (kind == SimProductKind::Airoha) {
        p.airoha = std::make_shared<SimAirohaDevice>();
        fillAirohaDevice(*p.airoha, productId);
        p.device = bus.addDevice({vendorId, productId, 0x0100}, {p.airoha});
        return p;
    }
    p.main = std::make_shared<SimCommandDevice>();
    fillCommandDevice(*p.main, productId);
    p.device = bus.addDevice({vendorId, productId, 0x0100}, {p.main});
    switch (kind) {
        case SimProductKind::Pair:
        case SimProductKind::TwoModule:
            p.second = std::make_shared<SimCommandDevice>();
            fillCommandDevice(*p.second, secondId);
            p.secondDevice = bus.addDevice({vendorId, secondId, 0x0100}, {p.second});
            break;
        case SimProductKind::TwoInterfaces:
            p.second = std::make_shared<SimCommandDevice>();
            fillCommandDevice(*p.second, productId);
            // The second model joins the existing device, so secondDevice is not assigned.
            bus.addInterface(p.device, p.second);
            break;
        case SimProductKind::QuovModule65:
        case SimProductKind::QuovCommand: {
            const bool small = kind == SimProductKind::QuovModule65;
            p.second = small ? std::make_shared<SimCommandDevice>(65, 65) : std::make_shared<SimCommandDevice>();
            fillCommandDevice(*p.second, secondId);
            // Unplugged before the bus gets it, so that the module is not present from the start.
            p.second->unplug();
            p.secondDevice = bus.addDevice({vendorId, secondId, 0x0100}, {p.second});
            if (arrival == ModuleArrival::OnCommand) {
                // The action is kept by main; with a weak pointer it does not keep the module
                // alive, and it does nothing once the module is gone.
                std::weak_ptr<SimCommandDevice> module = p.second;
                // The trigger is command 15 for a 65-byte module and 80 otherwise. Later triggers
                // do nothing once the module is present. With another arrival mode nothing here
                // plugs the module in.
                p.main->setAfterCommand(small ? 15 : 80, [module, moduleDelay] {
                    if (auto m = module.lock(); m && !m->present()) m->unplugFor(moduleDelay);
                });
            }
            break;
        }
        case SimProductKind::QuovAiroha: {
            p.airohaModule = std::make_shared<SimAirohaDevice>();
            fillAirohaDevice(*p.airohaModule, secondId);
            // Must follow fillAirohaDevice, which sets 1.2. The module thus reports another
            // version than main, and setSimulatedFirmware leaves it so.
            p.airohaModule->setVersion(0, {2, 1, 0, 0, 0});
            p.airohaModule->unplug();
            p.secondDevice = bus.addDevice({vendorId, secondId, 0x0100}, {p.airohaModule});
            if (arrival == ModuleArrival::OnCommand) {
                std::weak_ptr<SimAirohaDevice> module = p.airohaModule;
                p.main->setAfterCommand(listed(kDroqvane, productId) ? 15 : 80, [module, moduleDelay] {
                    if (auto m = module.lock(); m && !m->present()) m->unplugFor(moduleDelay);
                });
            }
            break;
        }
        default: break;
    }
    return p;
}

// A second device is changed too where it is a pair partner, twin module or second interface. The
// modules of the other kinds keep their version.
void setSimulatedFirmware(const SimProduct& product, SimFirmware firmware) {
    const auto major = static_cast<std::uint8_t>(firmware.major);
    const auto minor = static_cast<std::uint8_t>(firmware.minor);
    if (product.airoha) product.airoha->setVersion(0, {major, minor, 0, 0, 0});
    if (product.main) product.main->setVersion({major, minor, 0, 0, 0, 1, 0, 0});
    const SimProductKind kind = GetSimProductKind(product.productId);
    if (product.second &&
        (kind == SimProductKind::Pair || kind == SimProductKind::TwoModule || kind == SimProductKind::TwoInterfaces))
        product.second->setVersion({major, minor, 0, 0, 0, 1, 0, 0});
}

// Writes the name in the form each model keeps: plain bytes in block 2, cut at 58, or words in
// items 29 and 60.
void setSimulatedName(const SimProduct& product, const std::string& name) {
    if (product.airoha) product.airoha->setBlock(2, std::vector<std::uint8_t>(name.begin(), name.end()));
    const auto words = nameWords(name);
    const SimProductKind kind = GetSimProductKind(product.productId);
    const bool secondToo =
        kind == SimProductKind::Pair || kind == SimProductKind::TwoModule || kind == SimProductKind::TwoInterfaces;
    // The second entry is null for kinds whose second device is a separate module or missing, and
    // main is null for Airoha products; the loop skips such entries.
    for (const auto& device : {product.main, secondToo ? product.second : std::shared_ptr<SimCommandDevice>()}) {
        if (!device) continue;
        device->setItem(29, words);
        device->setItem(60, words);
    }
}

}  // namespace zt::sim
