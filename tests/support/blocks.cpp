// Failures name the request and the first offset that is wrong; a block is too large to print.
#include "tests/support/blocks.h"

#include "pq_setting.h"

#include <algorithm>

namespace pq::test {

std::ostream& operator<<(std::ostream& stream, const Request& request)
{
    return stream << request.module << " \"" << request.use_case << '"';
}

Answer answer_to(Request request)
{
    Block block(block_size);
    char key[key_capacity] = "";
    EXPECT_EQ(getPqSetting(request.use_case, key, request.module, block.data(), block_size), 0) << request;
    return {key, std::move(block)};
}

Block block_of(Request request)
{
    return answer_to(request).block;
}

testing::AssertionResult same_bytes(const Block& a, const Block& b, ByteRange range)
{
    return same_bytes(a, b, range, range.begin);
}

testing::AssertionResult same_bytes(const Block& a, const Block& b, ByteRange range, std::size_t b_begin)
{
    if (range.end > a.size() || b_begin + range.size() > b.size())
        return testing::AssertionFailure() << "the range lies outside a block";
    const unsigned char* const left = a.data() + range.begin;
    const unsigned char* const right = b.data() + b_begin;
    if (std::memcmp(left, right, range.size()) == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "they first differ at offset "
                                       << std::mismatch(left, left + range.size(), right).first - a.data();
}

void expect_values(std::initializer_list<KnownValues> table)
{
    for (const KnownValues& row : table) {
        const Block block = block_of(row.request);
        const auto expect = [&]<typename T>(const std::vector<T>& expected) {
            EXPECT_EQ(values_at<T>(block, row.offset, expected.size()), expected)
                << row.request << " at " << row.offset;
        };
        std::visit(expect, row.values);
    }
}

}
