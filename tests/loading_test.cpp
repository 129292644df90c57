// Loading and unloading. This program counts its allocations, the library's included, so a leak shows in every preset.
#include "pq_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <new>
#include <unistd.h>

namespace {

long live_allocations = 0;

}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    ++live_allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    void* const memory = operator new(size, std::nothrow);
    if (memory == nullptr)
        std::abort();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    live_allocations -= memory != nullptr ? 1 : 0;
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    operator delete(memory);
}

namespace {

TEST(Loading, UnloadingReallyUnloadsAndFreesEverything)
{
    std::vector<char> awb(419'776);
    const std::string algorithm = "awbAlgo";
    for (int round = 0; round < 10; ++round) {
        const long before = live_allocations;
        void* const library = dlopen(PQ_LIBRARY, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        EXPECT_GT(live_allocations, before) << "the count must see the library's registries";

        const auto get = reinterpret_cast<decltype(&getAlgoPqSetting)>(dlsym(library, "getAlgoPqSetting"));
        ASSERT_NE(get, nullptr);
        char key[pq::key_capacity] = "";
        EXPECT_EQ(get("video", key, "dualcam_k552sop_m060_m060", awb.data(), 419'776, algorithm), 0);
        EXPECT_STREQ(key, "_pq_m060_video");

        ASSERT_EQ(dlclose(library), 0);
        ASSERT_EQ(dlopen(PQ_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr);
        EXPECT_EQ(live_allocations, before);
    }
}

/// One tuning library, reached only through its handle.
class Library {
public:
    Library(const std::filesystem::path& file, int mode) : handle_(dlopen(file.c_str(), RTLD_NOW | mode))
    {
        EXPECT_NE(handle_, nullptr) << dlerror();
    }
    ~Library()
    {
        if (handle_ != nullptr) {
            EXPECT_EQ(dlclose(handle_), 0);
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(dlsym(handle_, name));
    }

    std::vector<char> awb_block() const
    {
        std::vector<char> block(419'776, 'x');
        char key[pq::key_capacity] = "";
        const auto get = find<decltype(getAlgoPqSetting)>("getAlgoPqSetting");
        EXPECT_EQ(get("capture", key, "m060", block.data(), 419'776, "awbAlgo"), 0);
        EXPECT_STREQ(key, "_pq_m060_capture");
        return block;
    }

    /// Whether the size registry that this library's handle shows is the one that it looks names up in.
    bool uses_the_sizes_that_it_shows() const
    {
        auto& sizes = *find<decltype(g_mapGetAlgoPQSize)>("g_mapGetAlgoPQSize");
        const auto size_of = find<decltype(getAlgoPqSize)>("getAlgoPqSize");
        sizes["probe"] = 7;
        const unsigned int size = size_of(nullptr, nullptr, nullptr, "probe");
        sizes.erase("probe");
        return size == 7 && size_of(nullptr, nullptr, nullptr, "probe") == 0;
    }

private:
    void* handle_;
};

// Two tuning libraries in one process, such as this one under another file name, must not share their registries:
// else the second rebuilds the first's at load and destroys them when it is unloaded.
TEST(Loading, EachLibraryKeepsItsOwnRegistriesHoweverTheyAreLoaded)
{
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("pq.copy." + std::to_string(getpid()) + ".so");
    fs::copy_file(PQ_LIBRARY, copy, fs::copy_options::overwrite_existing);
    for (const int second_mode : {RTLD_GLOBAL, RTLD_LOCAL}) {
        SCOPED_TRACE(second_mode == RTLD_GLOBAL ? "both global" : "the second local");
        const Library first(PQ_LIBRARY, RTLD_GLOBAL);
        const std::vector<char> expected = first.awb_block();
        {
            const Library second(copy, second_mode);
            EXPECT_EQ(second.awb_block(), expected);
            EXPECT_TRUE(first.uses_the_sizes_that_it_shows());
            EXPECT_TRUE(second.uses_the_sizes_that_it_shows());
        }
        EXPECT_EQ(first.awb_block(), expected);
        EXPECT_TRUE(first.uses_the_sizes_that_it_shows());
    }
    fs::remove(copy);
}

}
