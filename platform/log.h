// Every message that the library logs, and the call that logs one.
#pragma once

#include "platform/hilog.h"

#include <cstdint>
#include <string_view>

namespace pq::log {

/// The content of the section _hilog_. The platform finds a format by its offset there, so the order is fixed.
inline constexpr char formats[] = "[%s]: %s:pqscene copy error!\0"
                                  "[%s]: %s:invalid param\0"
                                  "[%s]: %s:uc is too long\0"
                                  "[%s]: %s:moduleName is too long\0"
                                  "[%s]: %s:size is error\0"
                                  "[%s]: %s: moduleName0:%s, pqsetting %s\0"
                                  "[%s]: %s: moduleName1:%s, pqsetting %s\0"
                                  "[%s]: %s: function is nullptr";
static_assert(sizeof formats == 239);

struct Message {
    int level;
    std::uint32_t format_offset;
};

inline constexpr Message copy_error{hilog::level_error, 0};
inline constexpr Message invalid_param{hilog::level_error, 29};
inline constexpr Message uc_too_long{hilog::level_error, 52};
inline constexpr Message module_name_too_long{hilog::level_error, 76};
inline constexpr Message size_error{hilog::level_error, 108};
inline constexpr Message first_walk{hilog::level_info, 131};
inline constexpr Message fallback_walk{hilog::level_info, 170};
inline constexpr Message empty_copier{hilog::level_error, 209};

constexpr bool starts_a_format(Message message)
{
    return std::string_view(formats + message.format_offset).starts_with("[%s]: %s:");
}
static_assert(starts_a_format(copy_error) && starts_a_format(invalid_param) && starts_a_format(uc_too_long) &&
              starts_a_format(module_name_too_long) && starts_a_format(size_error) && starts_a_format(first_walk) &&
              starts_a_format(fallback_walk) && starts_a_format(empty_copier));

/// Logs a message whose only placeholders are the two for the name of the logging function.
void write(Message message, const char* function);

/// Logs the outcome of a walk.
void write(Message message, const char* function, const char* module_name, const char* key);

}
