/*
 * Pins down the AMF3 encoding of records byte for byte, in both directions, and the input that the
 * decoder must refuse. Expected bytes are written as hex text, and holding() wraps a single value
 * in a record, so that each case shows just the bytes of its value. References count the objects
 * and strings met earlier in the same record, which is why the wrapper takes part in them: the
 * record is object 0 and the name "k" is string 0.
 */
#include "platform/storage/amf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zandrel {
namespace {

// Reads numbers until the text ends or something is not hexadecimal; spaces between them are
// needed.
Bytes hex(const std::string& text) {
    Bytes bytes;
    std::istringstream stream(text);
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

// A record whose one member, "k", is the given value.
Bytes holding(const std::string& value) {
    return hex("0a 0b 01 03 6b " + value + " 01");
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(Amf, WritesAndReadsTheGamesValuesByteForByte) {
    const std::vector<std::pair<Value, std::string>> cases{
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16'384, "04 81 80 00"},
        {2'097'152, "04 80 c0 80 00"},
        {268'435'455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268'435'456, "04 c0 80 80 00"},
        {268'435'456, "05 41 b0 00 00 00 00 00 00"},
        {"", "06 01"},
        {"–", "06 07 e2 80 93"},
        {"k", "06 00"},
        {std::vector<Value>{}, "09 01 01"},
        {std::vector<Value>{true, true, 5, "i5"}, "09 09 01 03 03 04 05 06 05 69 35"},
    };
    // Integers take seven bits a byte, with the high bit set while more follow: 128 is 81 00. A
    // fourth byte carries eight bits, which makes 29 in all, so 268'435'456 no longer fits and
    // becomes a double. The string "k" is written as 06 00, a reference to the member's name.
    for (const auto& [value, encoded] : cases) {
        Record record;
        record.set("k", value);
        EXPECT_EQ(encodeRecord(record), holding(encoded)) << encoded;
        EXPECT_EQ(decodeRecord(holding(encoded)), record) << encoded;
    }
    EXPECT_EQ(encodeRecord({}), hex("0a 0b 01 01"));
}

TEST(Amf, ForeignMembersSurviveARewriteAndNoPartOfThemIsARecord) {
    // A reference is its index doubled, with the low bit clear. So 09 02 inside the array means
    // object 1, the array itself, and 0a 00 means object 0, the record.
    for (const char* value : {
             "00", "01",
             "08 01 42 77 00 00 00 00 00 00",                 // date
             "0c 07 00 ff 7f",                                // byte array
             "0b 09 3c 61 2f 3e",                             // XML
             "09 03 03 6e 04 01 01 04 02",                    // array with a named part
             "0a 01 03 61 0a 01 01 01",                       // nested objects that share their traits
             "09 05 01 0a 13 03 50 03 78 04 01 0a 05 04 02",  // two of class P, with sealed member x
             "09 05 01 0c 03 aa 0c 04",                       // one byte array, twice
             "09 03 01 09 02",                                // an array that holds itself
             "0a 00",                                         // the record itself
             "0d 03 01 00 00 00 07", "10 03 00 03 2a 03",     // vectors
             "11 03 00 04 01 06 03 76",                       // dictionary
         }) {
        Bytes encoded = holding(value);
        const auto record = decodeRecord(encoded);
        ASSERT_TRUE(record) << value;
        EXPECT_EQ(encodeRecord(*record), encoded) << value;
        // Tries each shorter beginning of the record, down to no bytes at all.
        while (!encoded.empty()) {
            encoded.pop_back();
            EXPECT_FALSE(decodeRecord(encoded)) << value << " cut to " << encoded.size();
        }
    }
}

TEST(Amf, AReferenceOutlivesTheMemberItPointedTo) {
    // Member a is the list [7], and b is 09 02, a reference to that same list.
    auto record = decodeRecord(hex("0a 0b 01 03 61 09 03 01 04 07 03 62 09 02 01")).value();
    // With a overwritten, the list has to be written out in full at b, or the reference would
    // point to nothing.
    record.set("a", 0);
    EXPECT_EQ(decodeRecord(encodeRecord(record)).value().get("b"), Value(std::vector<Value>{7}));
}

TEST(Amf, RefusesWhatIsNoRecordOrWouldExhaustTheMachine) {
    // The list has 100 elements: 81 49 is 201, or twice 100 plus the low bit that marks a new
    // object. Element i is object i + 1, and holds a reference to object i, the element before it.
    // That reference is 2 * i in two bytes, so i = 64 gives 81 00.
    std::ostringstream chain;  // flat in the file, but each array holds the one before
    chain << "09 81 49 01 09 01 01" << std::hex;
    for (int i = 2; i <= 100; ++i)
        chain << " 09 03 01 09 " << (i < 64 ? 0x80 : 0x81) << ' ' << (2 * i & 0x7F);

    // The huge lengths promise far more than the bytes that follow. In the last case some 24 kB
    // would unfold to 8191 times 8191 bytes, about 67 MB, if each reference became a copy.
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"null", hex("01")},
        {"a number", hex("04 01")},
        {"unknown marker", holding("12")},
        {"dangling string", holding("06 7e")},
        {"dangling object", holding("09 7e")},
        {"dangling traits", holding("0a 7d")},
        {"a class that writes itself", holding("0a 07 03 50")},
        {"huge string", holding("06 ff ff ff ff")},
        {"huge array", holding("09 ff ff ff ff 01")},
        {"huge vector", holding("0f ff ff ff ff 00")},
        {"deep nesting", holding(repeated("09 03 01 ", 100'000) + "01")},
        {"deep references", holding(chain.str())},
        {"one long string, 8191 times",
         holding("09 ff 7f 01 06 ff 7f " + repeated("61 ", 8191) + repeated("06 02 ", 8190))},
    };
    for (const auto& [name, encoded] : cases) EXPECT_FALSE(decodeRecord(encoded)) << name;
}

TEST(Value, ConvertsForeignTypesLoosely) {
    EXPECT_EQ(Value(40.9).toInt(), 40);
    EXPECT_EQ(Value("40").toInt(), 40);
    // Text counts as a number only as a whole, so a number at its start is not enough.
    EXPECT_EQ(Value("40 coins").toInt(), 0);
    // Too large for an int, where a plain cast would be undefined.
    EXPECT_EQ(Value(1e300).toInt(), 0);
    EXPECT_EQ(Value().toInt(), 0);
    EXPECT_TRUE(Value(2).toBool());
    EXPECT_FALSE(Value("").toBool());
    EXPECT_FALSE(Value::null().toBool());
}

}  // namespace
}  // namespace zandrel
