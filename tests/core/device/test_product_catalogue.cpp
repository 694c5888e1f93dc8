/*
 * Checks the product table and the lookup of names by id: entries are found again by their id,
 * carry usable names, and ids outside the table give empty text. The fixed counts make a product
 * added to or removed from the table fail here until the number is changed as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"

using namespace zt::device;

TEST(ProductCatalogue, HoldsEveryKnownProductOnce) {
    const auto products = Products();
    EXPECT_EQ(products.size(), 241u);
    for (const auto& p : products) {
        // Comparing addresses also proves the ids unique: of two entries with one id the lookup
        // can return just one, and the other would fail. p must be a reference, as a copy would
        // have its own address.
        EXPECT_EQ(FindProduct(p.id), &p);
        const std::string file = p.fileName;
        EXPECT_FALSE(std::string(p.displayName).empty()) << std::hex << p.id;
        EXPECT_FALSE(file.empty()) << std::hex << p.id;
        EXPECT_EQ(file.find_first_of(" /\\"), std::string::npos) << file;
    }
}

TEST(ProductCatalogue, NamesPerFamily) {
    // A file name cannot be derived from the display name: 0x4D05 and 0x4D06 show the same name
    // but have different file names.
    struct Case {
        int id;
        const char* display;
        const char* file;
    } cases[] = {
        {0x2010, "Wen.Quor", "Wen-Quor"},
        {0x2110, "Olve Trask S", "Qoymarel"},
        {0x3020, "JORVA", "JORVA"},
        {0x3052, "Zaqril", "ZaqrilV2"},
        {0x3112, "Vrim! Audio Joqtar", "Jes-Kal_Joqtar"},
        {0x3260, "Zoqvarn_KASVORIN Q7", "Zoqvarn_KASVORIN_Q7"},
        {0x3500, "+Quov", "PlusQuov"},
        {0x4D05, "TIRQ", "TIRQ"},
        {0x4D06, "TIRQ", "QCCTIRQ"},
        {0x4D76, "TIRQ_Multicom", "QCCTIRQ_MULTICOMV2"},
        {0x5050, "DREVLOH-FM", "DREVLOH-FM"},
        {0x5320, "Marvoqin for Jessor-Kalvrond", "MarvoqinJeskal"},
        {0x5443, "Yovmark Zivolan", "Zivolan"},
        {0x5620, "Kevrino Qizpel/QizpelPro", "Kevrino_Qizpel_QizpelPro"},
        {0x6012, "XarevolLR", "QuevlonL"},
        {0x6491, "Oskvar Xudrin", "QCCXudrin"},
        {0x6805, "QUOV RIDER", "QUOV_RIDER"},
        {0x6815, "Quidmarn", "AIROHAQuidmarn"},
        {0x6900, "Yovmark Zivolan", "Zivolan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetProductName(c.id, false), c.display) << std::hex << c.id;
        EXPECT_EQ(GetProductName(c.id, true), c.file) << std::hex << c.id;
    }
}

TEST(ProductCatalogue, UnknownIdsGiveEmptyNames) {
    // 0x12010 ends in the 16 bits of the known 0x2010, so a lookup that cut the id to 16 bits
    // would wrongly find a name.
    for (int id : {0, 0xFFFF, 0x3021, 0x2009, 0x6901, 0xCD10, -1, 0x12010})
        for (bool file : {false, true}) EXPECT_EQ(GetProductName(id, file), "") << std::hex << id;
}

TEST(ProductCatalogue, SharedNames) {
    // Several products share a file name, so it cannot serve as a key that leads back to one id.
    int zivolan = 0, tirq = 0;
    for (const auto& p : Products()) {
        zivolan += std::string(p.fileName) == "Zivolan";
        tirq += std::string(p.fileName) == "TIRQ";
    }
    EXPECT_EQ(zivolan, 7);
    EXPECT_EQ(tirq, 3);
}
