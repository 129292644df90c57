// The tests' own log function, which the library finds before the stand-in's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pq::test {

struct LogCall {
    int type;
    int level;
    unsigned int domain;
    std::string tag;
    std::uint32_t build_id;
    std::uint32_t format_offset;
    const char* format;
    std::string text;
};

/// Collects what the library logs on this thread while it lives. At other times the log is dropped.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogCall>& calls() const { return calls_; }

    /// Each call as "level offset text".
    std::vector<std::string> lines() const;

private:
    std::vector<LogCall> calls_;
};

using Lines = std::vector<std::string>;

}
