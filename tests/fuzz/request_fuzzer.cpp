// Arbitrary requests. An input is a module name, a blank and a use case.
#include "pq_setting.h"

#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Whether `key` is `names` up to the end of one of its tokens.
bool leads(const std::string& key, const std::string& names)
{
    return (names + '_').starts_with(key + '_');
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string input = std::string(data, size).c_str(); // NOLINT(readability-redundant-string-cstr): cuts at NUL
    const std::string module = input.substr(0, input.find(' '));
    const std::string use_case = input.substr(std::min(module.size() + 1, input.size()));

    static std::vector<char> block(static_cast<std::size_t>(getPqSettingSize()));
    std::vector<char> key(pq::key_capacity);
    const int result = getPqSetting(use_case.c_str(), key.data(), module.c_str(), block.data(), getPqSettingSize());
    require(result == (module.size() > 255 || use_case.size() > 255 ? -1 : 0));
    if (result == 0)
        require(leads(key.data(), "_pq_" + module.substr(module.rfind('_') + 1) + '_' + use_case));
    return 0;
}
