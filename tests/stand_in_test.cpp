// The stand-in copies must refuse what the platform's would, or the other tests prove less than they seem to.
#include "params/bounded_copy.h"

#include <gtest/gtest.h>

namespace {

TEST(BoundedCopy, RefusesNullTooSmallAndOverlap)
{
    char text[] = "abcdefg";
    EXPECT_NE(memcpy_s(nullptr, 8, "x", 1), 0);
    EXPECT_NE(memcpy_s(text, 8, nullptr, 1), 0);
    EXPECT_NE(memcpy_s(text, 2, "xyz", 3), 0);
    EXPECT_NE(memcpy_s(text, 8, text + 2, 3), 0);
    EXPECT_NE(memcpy_s(text + 2, 6, text, 3), 0);
    EXPECT_NE(strcpy_s(nullptr, 8, "x"), 0);
    EXPECT_NE(strcpy_s(text, 8, nullptr), 0);
    EXPECT_NE(strcpy_s(text, 3, "xyz"), 0);
    EXPECT_NE(strcpy_s(text, 8, text + 1), 0);
    EXPECT_NE(strncpy_s(text, 3, "wxyz", 3), 0);
    EXPECT_STREQ(text, "abcdefg");
}

TEST(BoundedCopy, CopiesWhatJustFits)
{
    char text[] = "abcdefg";
    EXPECT_EQ(memcpy_s(text, 3, text + 3, 3), 0);
    EXPECT_STREQ(text, "defdefg");
    EXPECT_EQ(strcpy_s(text, 4, "xyz"), 0);
    EXPECT_STREQ(text, "xyz");
    EXPECT_EQ(strncpy_s(text, 3, "uvw", 2), 0);
    EXPECT_STREQ(text, "uv");
    EXPECT_EQ(strncpy_s(text, 1, "uvw", 0), 0);
    EXPECT_STREQ(text, "");
}

}
