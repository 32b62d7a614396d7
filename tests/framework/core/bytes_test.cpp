/*
 * Checks conversions between bytes and text, hashes, character encodings and gzip compression.
 * Most tests compare with fixed results and also feed in damaged or unsuitable input, to pin down
 * whether it is refused with an exception, replaced by a substitute character or answered with an
 * empty result. The compression tests use a fixture, since they write real files into its folder.
 */
#include "engine/core/files.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/util/byte_extension.h"
#include "framework/core/util/compress_util.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using namespace ByteExtension;
using namespace std::string_literals;
using CompressTest = EngineTest;
using std::filesystem::directory_entry;

TEST(ByteExtension, WritesHexAndReadsNumbers) {
    // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
    // them.
    const std::string bytes = "\x00\xff\x10\x00\x00"s;
    EXPECT_EQ(ToHex(bytes), "00FF100000");
    EXPECT_EQ(ToHexWithSpace("\x01\xab"), "01 AB ");
    EXPECT_EQ(ToString(bytes, 2), "10-00-00");
    // The lowest byte comes first: ff 10 00 00 reads as 0x10ff. Starting at 2 leaves only three of
    // the four bytes needed, which throws.
    EXPECT_EQ(ToInt(bytes, 1), 0x10ff);
    EXPECT_THROW(ToInt(bytes, 2), std::out_of_range);
    EXPECT_THROW(ToBoolean(bytes, -1), std::out_of_range);
    // Bit numbers wrap at 32, so 39 asks for bit 7.
    EXPECT_TRUE(GetBit(0x80, 39));
    // The number does not wrap at 8, which would have set bit 1 and given 2.
    EXPECT_EQ(SetBit(0, 9), 0);
    EXPECT_EQ(ReverseBit(5, 0), 4);
}

TEST(ByteExtension, Base64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64String(bytes), text);
        // A line end after the text is skipped, while the cases below are refused: missing,
        // surplus or early padding and a foreign character.
        EXPECT_EQ(FromBase64String(text + "\r\n"), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(FromBase64String(bad), std::invalid_argument) << bad;
    }
}

TEST(ByteExtension, HashesByName) {
    EXPECT_EQ(ToHex(*Hash("abc", "MD5")), "900150983CD24FB0D6963F7D28E17F72");
    // Without a name the hash is SHA-1.
    EXPECT_EQ(ToHex(*Hash("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Hash("abc", "SHA-256")->size(), 32);
    EXPECT_EQ(Hash("abc", "Porridge"), std::nullopt);
}

TEST(ByteExtension, AMemoryStreamWorksInPlace) {
    std::string bytes = "12 34";
    MemoryStream stream = ToMemoryStream(bytes);
    // The stream writes into the string itself, so 56 replaces 34 there.
    stream.seekp(-2, std::ios::end) << "56";
    int number = 0;
    stream.seekg(3) >> number;
    EXPECT_EQ(number, 56);
    // Reading the number ran into the end and set the eof flag. Once that is cleared, the next
    // write can fail only because the string has no room left and the stream does not make it
    // grow.
    stream.clear();
    EXPECT_FALSE(stream << "7");
    EXPECT_EQ(bytes, "12 56");
}

TEST(Encoding, ReplacesWhatItCannotCarry) {
    // The emoji and the invalid byte each become one question mark.
    EXPECT_EQ(Encoding::CodePage936().GetBytes("a中😀\xff"), "a\xd6\xd0??");
    // The last byte is the first half of a pair without its second.
    EXPECT_EQ(Decode("\xd6\xd0\xd6", Encoding::CodePage936()), "中\uFFFD");
    EXPECT_THROW(Encoding{"Runes"}.GetBytes("a"), std::invalid_argument);
}

TEST_F(CompressTest, BytesComeBackAndDamageIsRefused) {
    for (const std::string& bytes : {""s, std::string(8192, 'a'), RandUtil::RandBytes(20000)}) {
        const std::string packed = CompressUtil::Compress(bytes);
        EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
        EXPECT_EQ(CompressUtil::Decompress(packed), bytes);
        // Even one missing byte at the end must be noticed, also when the packed content is empty.
        EXPECT_THROW(CompressUtil::Decompress(packed.substr(0, packed.size() - 1)), std::runtime_error);
    }
}

TEST_F(CompressTest, AFolderKeepsItsOtherFiles) {
    const std::filesystem::path files = folder.Path() / "files";
    for (const char* name : {"a.b", "a.b.txt", ".hidden", "below/c"}) {
        // Each file holds its own name, so contents that got mixed up would show.
        WriteFile(files / name, name);
    }
    CompressUtil::Compress(directory_entry(files));
    // The second run finds the .gz files of the first and must not pack them again. Hidden files
    // and subfolders are left out both times.
    CompressUtil::Compress(directory_entry(files));
    EXPECT_FALSE(exists(files / ".hidden.gz") || exists(files / "below/c.gz") || exists(files / "a.b.gz.gz"));

    remove(files / "a.b.txt");
    CompressUtil::Decompress(directory_entry(files));
    EXPECT_EQ(ReadFile(files / "a.b.txt"), "a.b.txt");

    WriteFile(files / "a.b.gz", "not gzip");
    // A file without the .gz ending is passed over without an error.
    CompressUtil::Decompress(directory_entry(files / "a.b.txt"));
    EXPECT_THROW(CompressUtil::Decompress(directory_entry(files / "a.b.gz")), std::runtime_error);
    // The failed unpacking has left the existing file as it was.
    EXPECT_EQ(ReadFile(files / "a.b"), "a.b");
}

}  // namespace
}  // namespace Zanvo
