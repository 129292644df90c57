// The library's boundary: setting requests and algorithm blocks. The contracts stand in pq_setting.h.
#include "pq_setting.h"

#include "params/bounded_copy.h"
#include "params/chromatix_params.h"
#include "platform/log.h"
#include "walk/walk.h"

#include <cstring>
#include <memory>
#include <regex>

namespace {

constexpr int done = 0;
constexpr int failed = -1;

constexpr int block_size = pq::block_size; // Signed, so that a negative size compares as too small.
constexpr std::size_t longest_name = 255;

// Built once, at load: building a regular expression writes to a cache in the shared locale, and requests would race.
const std::regex token_separator("_");

bool is_too_long(const char* name)
{
    return strnlen(name, longest_name + 1) > longest_name;
}

int fail(pq::log::Message reason, const char* function)
{
    pq::log::write(reason, function);
    return failed;
}

/// Allocates as std::allocator does, but constructs without initialising: getPqSetting overwrites the whole of a
/// scratch block with the base image before anything reads it, so filling it first would only cost time.
template <typename T>
struct UninitialisedAllocator {
    using value_type = T;

    UninitialisedAllocator() = default;
    template <typename U>
    explicit UninitialisedAllocator(const UninitialisedAllocator<U>& /*other*/) noexcept
    {
    }

    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* memory, std::size_t count) noexcept { std::allocator<T>().deallocate(memory, count); }

    template <typename U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }

    bool operator==(const UninitialisedAllocator& /*other*/) const noexcept { return true; }
};

/// The part of a module name after its last "_", or the empty string if it has no "_".
std::string fallback_of(const std::string& module_name)
{
    const std::size_t separator = module_name.rfind('_');
    return separator == std::string::npos ? std::string() : module_name.substr(separator + 1);
}

}

std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize = {{"awbAlgo", pq::awb_block.size()}};
std::map<std::string, pq::AlgoBlockCopier> g_mapGetAlgoPQSetting = {{"awbAlgo", GetAlgoPQSettingAwb}};

int checkParam(const char* uc, const char* pqsetting, const char* moduleName, int size) noexcept
{
    if (uc == nullptr || pqsetting == nullptr || moduleName == nullptr)
        return fail(pq::log::invalid_param, __func__);
    if (is_too_long(uc))
        return fail(pq::log::uc_too_long, __func__);
    if (is_too_long(moduleName))
        return fail(pq::log::module_name_too_long, __func__);
    if (size < block_size)
        return fail(pq::log::size_error, __func__);
    return done;
}

void CutSettingString(const char* uc, std::vector<std::string>& tokens) noexcept
{
    if (uc == nullptr)
        return;
    constexpr int text_between_matches = -1;
    const std::string text = uc; // A copy, since `uc` may point into `tokens`.
    for (std::sregex_token_iterator token(text.begin(), text.end(), token_separator, text_between_matches), end;
         token != end; ++token)
        tokens.push_back(*token);
}

int getPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* params, int size) noexcept
{
    pq::SectionFlags flags = {};
    if (checkParam(uc, pqsetting, moduleName, size) != done)
        return failed;

    // Both strings are copied before the reset: nothing keeps a caller from passing them inside its own block.
    auto* const block = static_cast<chromatix_params*>(params);
    const std::string module_name = moduleName;
    pq::ScenePath path = {"pq", module_name};
    CutSettingString(uc, path);
    pq::ScenePath kept_path = path;

    std::string key;
    pq::update_entry(block, path, key, flags, /*keep=*/false);
    pq::log::write(pq::log::first_walk, __func__, module_name.c_str(), key.c_str());

    // The flags carry over, so the fallback module decides only what the first walk left open.
    if (const std::string fallback = fallback_of(module_name); !fallback.empty()) {
        key.clear();
        kept_path[1] = fallback;
        pq::update_entry(block, kept_path, key, flags, /*keep=*/true);
        pq::log::write(pq::log::fallback_walk, __func__, fallback.c_str(), key.c_str());
    }

    // This cannot fail: only registered names enter a key, and the longest key has 83 characters.
    strncpy_s(pqsetting, pq::key_capacity, key.c_str(), key.size());
    return done;
}

int getPqSettingSize() noexcept
{
    return block_size;
}

int getPqSettingString(const char* src, char* dst) noexcept
{
    if (src == nullptr || dst == nullptr || std::strlen(src) >= pq::key_capacity)
        return failed;
    if (strcpy_s(dst, pq::key_capacity, src) != 0)
        return fail(pq::log::copy_error, __func__);
    return done;
}

int GetAlgoPQSettingAwb(void* dst, unsigned int dstSize, void* params) noexcept
{
    if (params == nullptr)
        return failed;
    return memcpy_s(dst, dstSize, static_cast<chromatix_params*>(params)->bytes + pq::awb_block.begin,
                    pq::awb_block.size());
}

unsigned int getAlgoPqSize(const char* /*uc*/, const char* /*pqsetting*/, const char* /*moduleName*/,
                           const std::string& algoName) noexcept
{
    const auto entry = g_mapGetAlgoPQSize.find(algoName);
    return entry == g_mapGetAlgoPQSize.end() ? 0 : static_cast<unsigned int>(entry->second);
}

int getAlgoPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* dst, unsigned int dstSize,
                     const std::string& algoName) noexcept
{
    // One allocation, which holds the ownership count too.
    const auto scratch = std::allocate_shared<chromatix_params>(UninitialisedAllocator<chromatix_params>());
    if (getPqSetting(uc, pqsetting, moduleName, scratch.get(), block_size) != done)
        return failed;

    const auto entry = g_mapGetAlgoPQSetting.find(algoName);
    if (entry == g_mapGetAlgoPQSetting.end())
        return done;
    const pq::AlgoBlockCopier& copy = entry->second;
    if (!copy)
        return fail(pq::log::empty_copier, __func__);
    return copy(dst, dstSize, scratch.get()) == 0 ? done : failed;
}
