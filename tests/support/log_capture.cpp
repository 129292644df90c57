// There is no lock here: one would order concurrent requests, and so hide their races from ThreadSanitizer.
#include "tests/support/log_capture.h"

#include "platform/hilog.h"

#include <cstdarg>
#include <cstdio>

namespace {

thread_local std::vector<pq::test::LogCall>* captured = nullptr;

}

int HiLogPrintDictNew(int type, int level, unsigned int domain, const char* tag, std::uint32_t build_id,
                      std::uint32_t format_offset, const char* format, ...)
{
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (captured != nullptr)
        captured->push_back({type, level, domain, tag, build_id, format_offset, format, text});
    return -1; // The library must not care.
}

namespace pq::test {

LogCapture::LogCapture()
{
    captured = &calls_;
}

LogCapture::~LogCapture()
{
    captured = nullptr;
}

Lines LogCapture::lines() const
{
    Lines lines;
    for (const LogCall& call : calls_)
        lines.push_back(std::to_string(call.level) + ' ' + std::to_string(call.format_offset) + ' ' + call.text);
    return lines;
}

}
