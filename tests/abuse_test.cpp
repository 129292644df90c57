// What callers do to the library: many threads, odd and reused buffers, and not a byte of room to spare.
#include "pq_setting.h"
#include "tests/support/blocks.h"

#include <latch>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace pq::test {
namespace {

/// Between them these write every section that has images, the first and the last of the block included.
constexpr Request mixed_requests[] = {
    {"m030", "capture_portraitmode_realityothers_smoothgreenplant_airawhdrplitequardface"},
    {"m060", "preview_standard_realityothers_moon"},
    {"m030", "preview_flash_zportrait_smoothportrait"},
    {"dualcam_k552sop_m060_m060", "video_standardvideo_dualvideo_vivid4k"},
    {"dualcam_k541tem_m060_m030", "video_hdrvivid_standard_portrait"},
    {"no_such_module", "__"},
};

/// A buffer of exactly `size` bytes; touching the byte after it is a crash.
class FencedBuffer {
public:
    // Maps the pages that `size` needs plus one page that stays PROT_NONE, and puts the buffer
    // right against that last page. With 4096-byte pages, 256 bytes give usable = 4096 and mapped_
    // = 8192, and the data starts at byte 3840.
    explicit FencedBuffer(std::size_t size)
    {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t usable = (size + page - 1) / page * page;
        mapped_ = usable + page;
        pages_ = static_cast<char*>(mmap(nullptr, mapped_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // Opens only the usable pages. The page after them keeps PROT_NONE and is the fence.
        EXPECT_EQ(mprotect(pages_, usable, PROT_READ | PROT_WRITE), 0);
        // Counted back from the fence, so data() + size is its first byte. The address therefore
        // has whatever alignment the size leaves it.
        data_ = pages_ + usable - size;
    }
    ~FencedBuffer() { munmap(pages_, mapped_); }
    // The destructor unmaps the pages, so a copy would unmap the same range a second time.
    FencedBuffer(const FencedBuffer&) = delete;
    FencedBuffer& operator=(const FencedBuffer&) = delete;

    char* data() const { return data_; }

private:
    std::size_t mapped_;
    char* pages_;
    char* data_;
};

TEST(Abuse, EightThreadsGetTheSingleThreadedAnswers)
{
    constexpr std::size_t thread_count = 8;
    constexpr std::size_t request_count = std::size(mixed_requests);
    struct Outcome {
        Answer answer;
        Block awb = Block(awb_block.size());
    };

    // The threads run before any other request, so that they also meet whatever happens only on first use.
    std::vector<std::vector<Outcome>> outcomes(thread_count, std::vector<Outcome>(request_count));
    // Holds every thread until all eight have arrived, so that their first calls fall together.
    std::latch start(thread_count);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (std::size_t step = 0; step < request_count; ++step) {
                // Thread t begins with request t % 6, so different requests run side by side,
                // while threads 0 and 6, and 1 and 7, begin with the same one. Outcomes are filed
                // under r, not under step, which lets them be compared across threads.
                const std::size_t r = (t + step) % request_count;
                const Request& request = mixed_requests[r];
                // Each thread writes only to its own row, and the rows were sized before the
                // threads began, so no lock is needed.
                Outcome& outcome = outcomes[t][r];
                char key[key_capacity];
                outcome.answer = answer_to(request);
                EXPECT_EQ(getAlgoPqSetting(request.use_case, key, request.module, outcome.awb.data(), awb_block.size(),
                                           "awbAlgo"),
                          0);
                // A refused request between the good ones: the failing path must also work under
                // load and must not disturb the outcomes already stored.
                EXPECT_EQ(getPqSetting(request.use_case, key, request.module, nullptr, -1), -1);
            }
        });
    }
    // The outcomes may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t r = 0; r < request_count; ++r) {
        SCOPED_TRACE(mixed_requests[r]);
        const Answer expected = answer_to(mixed_requests[r]);
        for (const std::vector<Outcome>& of_thread : outcomes) {
            EXPECT_EQ(of_thread[r].answer.key, expected.key);
            EXPECT_TRUE(same_bytes(of_thread[r].answer.block, expected.block));
            // Compares the awb_block range of the whole block with the separate copy, read from
            // its byte 0.
            EXPECT_TRUE(same_bytes(expected.block, of_thread[r].awb, awb_block, 0));
        }
    }
}

TEST(Abuse, ABlockAtAnOddAddressHoldingAnEarlierResultGivesTheSameBytes)
{
    // One guard byte stands on each side of the block. The buffer isn't cleared between requests,
    // so each one must write over all that the one before it left.
    Block reused(1 + block_size + 1, 0xA5);
    for (const Request& request : mixed_requests) {
        char key[key_capacity];
        // The stated size takes in the closing guard byte too, which must survive all the same: a
        // call fills block_size bytes, however much room it is given.
        ASSERT_EQ(getPqSetting(request.use_case, key, request.module, &reused[1], block_size + 1), 0);
        EXPECT_TRUE(same_bytes(block_of(request), reused, {0, block_size}, 1)) << request;
        EXPECT_EQ(reused.front(), 0xA5);
        EXPECT_EQ(reused.back(), 0xA5);
    }
}

TEST(Abuse, BuffersOfExactlyThePromisedSizeAreNeverOverrun)
{
    const FencedBuffer block(block_size);
    const FencedBuffer awb(awb_block.size());
    const FencedBuffer key(key_capacity);
    for (const auto& [module, use_case] : mixed_requests) {
        EXPECT_EQ(getPqSetting(use_case, key.data(), module, block.data(), block_size), 0);
        EXPECT_EQ(getAlgoPqSetting(use_case, key.data(), module, awb.data(), awb_block.size(), "awbAlgo"), 0);
    }
    EXPECT_EQ(getPqSettingString(std::string(254, 'x').c_str(), key.data()), 0);

    // A name is refused by its first 256 characters, without a search for its end.
    const FencedBuffer unterminated(256);
    // No NUL lies within the 256 bytes and the fence follows them, so a search for the end of the
    // name would crash. The name is tried as the use case and then as the module.
    std::memset(unterminated.data(), '_', 256);
    EXPECT_EQ(getPqSetting(unterminated.data(), key.data(), "m030", block.data(), block_size), -1);
    EXPECT_EQ(getPqSetting("capture", key.data(), unterminated.data(), block.data(), block_size), -1);
}

}
}
