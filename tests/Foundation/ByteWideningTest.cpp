// ByteWideningTest.cpp - Byte-by-byte widening and low-byte narrowing.
#include "ByteWidening_QDX.h"

#include <gtest/gtest.h>

using namespace QDXCommandsNamespace;

TEST(ByteWidening, BytesWidenAsSixteenBitSignExtensionGives)
{
    struct Case
    {
        unsigned char byte;
        unsigned long expected;
    };
    // Bytes from 0x80 upwards are negative as signed 8-bit values, so the upper byte fills with
    // ones: 0xE9 is -23, which is 0xFFE9 in 16 bits. The result stops at 16 bits even where
    // wchar_t is wider.
    const Case cases[] = {{0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F},
                          {0x80, 0xFF80}, {0xE9, 0xFFE9}, {0xFF, 0xFFFF}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(static_cast<unsigned long>(WidenByte(static_cast<char>(c.byte))), c.expected)
            << "for byte " << static_cast<int>(c.byte);
        // Narrowing drops the upper byte again, so the round trip must return the byte for both
        // halves of the range.
        EXPECT_EQ(static_cast<unsigned char>(NarrowToLowByte(WidenByte(static_cast<char>(c.byte)))), c.byte);
    }
}

TEST(ByteWidening, StringsWidenAndNarrowCharacterByCharacter)
{
    const std::string bytes("A.b\xE9", 4);
    EXPECT_EQ(WidenBytes(bytes), std::wstring(L"A.b") + static_cast<wchar_t>(0xFFE9));
    EXPECT_EQ(NarrowToLowBytes(WidenBytes(bytes)), bytes);
    // Only the low byte survives: 0x1234 becomes 0x34.
    EXPECT_EQ(NarrowToLowBytes(std::wstring(L"x") + static_cast<wchar_t>(0x1234)), std::string("x\x34"));

    std::wstring target = L"pre ";
    AppendWidenedBytes(target, "fix");
    EXPECT_EQ(target, L"pre fix");
}
