// Places the log formats where the platform looks for them, and makes the platform's log call.
#include "platform/log.h"

#include "platform/build_id.h"

#include <array>

namespace pq::log {
namespace {

constexpr unsigned int domain = 0xD002510;
constexpr const char* tag = "HDF_LOG_TAG";

// The array keeps the embedded terminators, so each message's `format_offset` is valid here as it
// is in `formats`.
[[gnu::section("_hilog_"), gnu::used]] constexpr auto placed_formats = std::to_array(formats);

template <typename... Arguments>
void print(Message message, const char* function, Arguments... arguments)
{
    // `function` is passed twice because each format opens with two placeholders for it. The walk
    // formats take two more strings, so those messages must go through the longer write().
    HiLogPrintDictNew(hilog::type_core, message.level, domain, tag, build_id_word(), message.format_offset,
                      &placed_formats[message.format_offset], function, function, arguments...);
}

}

void write(Message message, const char* function)
{
    print(message, function);
}

void write(Message message, const char* function, const char* module_name, const char* key)
{
    print(message, function, module_name, key);
}

}
