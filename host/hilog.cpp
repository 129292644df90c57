// Stands in for the platform's log: one line on standard error per message.
#include "platform/hilog.h"

#include <cstdarg>
#include <cstdio>

int HiLogPrintDictNew(int /*type*/, int level, unsigned int domain, const char* tag, std::uint32_t /*build_id*/,
                      std::uint32_t /*format_offset*/, const char* format, ...)
{
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    // A single call, so that the lines of concurrent requests do not mix.
    return std::fprintf(stderr, "%c %X/%s: %s\n", level == pq::hilog::level_error ? 'E' : 'I', domain, tag, text);
}
