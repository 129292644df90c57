// Loading and unloading. This program counts its allocations, the library's included, so a leak shows in every preset.
#include "pq_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <new>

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

}
