/*
 * Pins down the formats that saves and data files are built from: MD5, Base64, XXTEA, JSON and
 * XML. Digests and encodings are compared with published vectors, the cipher and the JSON writer
 * also by reading back what they wrote. The rest fixes what malformed or mistyped input gives: an
 * empty result, a refusal or the caller's default.
 */
#include <gmock/gmock.h>

#include "framework/Base64.h"
#include "framework/Json.h"
#include "framework/JsonReader.h"
#include "framework/JsonWrite.h"
#include "framework/MD5.h"
#include "framework/Xml.h"
#include "framework/Xxtea.h"

using namespace corvane;
using namespace testing;

namespace {

using Vectors = std::vector<std::pair<std::string, std::string>>;

constexpr char kKey[] = "0123456789abcdef";

TEST(Codec, Md5AgreesWithRfc1321) {
    for (const auto& [text, digest] : Vectors{
             {"", "d41d8cd98f00b204e9800998ecf8427e"},
             {"a", "0cc175b9c0f1b6a831c399e269772661"},
             {"abc", "900150983cd24fb0d6963f7d28e17f72"},
             {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
             {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
             {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
             {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
              "57edf4a22be3c955ac49da2e2107b67a"},
         }) {
        EXPECT_EQ(MD5String(text), digest) << text;
    }
}

TEST(Codec, Base64AgreesWithRfc4648) {
    for (const auto& [bytes, text] : Vectors{{"", ""},
                                             {"f", "Zg=="},
                                             {"fo", "Zm8="},
                                             {"foo", "Zm9v"},
                                             {"foob", "Zm9vYg=="},
                                             {"fooba", "Zm9vYmE="},
                                             {"foobar", "Zm9vYmFy"},
                                             {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    // Only whole groups of four characters are decoded. The three of Zm9 give nothing, and the
    // last two of Zm9vYm are dropped.
    EXPECT_EQ(Base64::decode("Zm9"), "");
    EXPECT_EQ(Base64::decode("Zm9vYm"), "foo");
    // A character outside the alphabet counts as A, which stands for six zero bits.
    EXPECT_EQ(Base64::decode("Z\xff!v"), Base64::decode("ZAAv"));
}

TEST(Codec, XxteaGivesThePublishedBlock) {
    std::array<std::uint32_t, 2> words{};
    // Works on bare words, so a failure here lies in the cipher itself and not in the padding that
    // the next test covers.
    xxtea_long_encrypt(words, {});
    EXPECT_THAT(words, ElementsAre(0x053704ab, 0x575d8c80));
}

TEST(Codec, XxteaRoundTripsEveryLengthAndRefusesWhatItDidNotWrite) {
    std::string plain;
    for (std::size_t length = 1; length < 70; ++length) {
        plain += static_cast<char>(length * 37);
        const std::string enciphered = xxtea_encrypt(plain, kKey).value();
        // The text is padded to whole words of four bytes and one more word is added: 5 bytes
        // become 8 + 4 = 12.
        EXPECT_EQ(enciphered.size(), (length + 3) / 4 * 4 + 4);
        // The key is longer here, yet its first 16 bytes alone count. A key below 16 bytes is
        // refused further down.
        EXPECT_EQ(xxtea_decrypt(enciphered, std::string(kKey) + "only 16 count"), plain);
        EXPECT_FALSE(xxtea_decrypt(enciphered, "fedcba9876543210"));
        EXPECT_FALSE(xxtea_decrypt(enciphered.substr(0, enciphered.size() - 4), kKey));
    }
    EXPECT_EQ(xxtea_encrypt("", kKey), std::string(4, '\0'));
    EXPECT_FALSE(xxtea_encrypt("text", "short key"));
}

TEST(Codec, JsonReaderReadsWhatJsonWriteWrote) {
    JsonWrite writer;
    writer.addString("name", "a \"b\"");
    writer.addInt("count", 3);
    writer.addInt("count", 4);
    writer.addObject("inner", {{"key", "value"}});
    const JsonReader reader(writer.jsonEncode());

    std::string text;
    int number = -1;
    EXPECT_FALSE(reader.getString("count", text));
    EXPECT_FALSE(reader.getInt("Count", number));
    // A key that was added twice reads back with its first value, 3 and not 4.
    EXPECT_TRUE(reader.getInt("count", number) && number == 3);
    // Asking for a text as an int succeeds with 0, whereas asking for an int as a text fails.
    EXPECT_TRUE(reader.getInt("name", number) && number == 0);
    EXPECT_TRUE(reader.getString("name", text) && text == "a \"b\"");
    EXPECT_TRUE(reader.getString("inner", "key", text) && text == "value");
    EXPECT_FALSE(reader.getString("name", "key", text));
    EXPECT_FALSE(JsonReader("[1]").getInt("", number));
    EXPECT_FALSE(JsonReader("{").getInt("count", number));
}

TEST(Codec, JsonOfTheWrongKindCountsAsMissing) {
    const json::Value root = json::parse(R"({"n":2.9,"big":5000000000,"s":"7","list":[1,"x"],"null":null})");
    EXPECT_EQ(root.getInt("n"), 2);
    // 5000000000 does not fit an int, so the default is returned rather than a cut-off number;
    // getInt64 reads it whole.
    EXPECT_EQ(root.getInt("big", -1), -1);
    EXPECT_EQ(root.getInt64("big"), 5000000000);
    EXPECT_EQ(root.getInt("s", -1), -1);
    EXPECT_EQ(root.getString("n", "none"), "none");
    // Members of null are null again, so a chain of lookups needs no check on the way.
    EXPECT_EQ(root["null"]["deeper"].getFloat("x", 1.5f), 1.5f);
    EXPECT_THAT(root["list"].items(), SizeIs(2));
    EXPECT_THAT(root["s"].items(), IsEmpty());
    EXPECT_FALSE(json::parse("{\"a\":"));
    // The brackets match, so only the depth can be the reason for refusal. A parser that recursed
    // without limit could run out of stack here.
    EXPECT_FALSE(json::parse(std::string(200000, '[') + std::string(200000, ']')));
}

TEST(Codec, JsonIsWrittenCompactlyAndEscaped) {
    EXPECT_EQ(
        json::Object().add("a\"", json::Array().add(1).add(0.5f).add("\n").add(json::Array())).add("b", true).str(),
        R"({"a\"":[1,0.5,"\n",[]],"b":true})");
}

TEST(Codec, XmlElementsOutliveTheirDocumentAndMayBeNull) {
    // The parsed document is a temporary that is gone after this line, while the rows are still
    // read below.
    const auto rows = xml::parse(R"(<r><i n="2" x="no">7</i><other/><i on="1"/></r>)").children("i");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].getInt("n"), 2);
    EXPECT_EQ(rows[0].getFloat("x", 1.5f), 1.5f);
    EXPECT_EQ(rows[0].textAsInt(), 7);
    EXPECT_TRUE(rows[1].getBool("on"));
    EXPECT_EQ(rows[1].child("a").child("b").getString("c", "none"), "none");
    EXPECT_FALSE(xml::parse("<r>"));
    // The first of two equal keys is kept, and an entry without a value is left out.
    EXPECT_THAT(xml::parse(R"(<r><i key="a" value="1"/><i key="a" value="2"/><i key="b"/></r>)").keyValueChildren("i"),
                ElementsAre(Pair("a", "1")));
}

} // namespace
