// The picture-quality tuning library, pq.quorvanel.qel.k517ral.so: everything that it exports.
//
// The library reads no file, starts no thread and keeps no state between calls. Any number of threads may call it at
// once, each with buffers of its own, and no buffer needs any alignment. No function throws: a failure inside the
// standard library, such as running out of memory, ends the process. Strings, vectors and maps cross this boundary, so
// build the caller with the same C++ standard library as the tuning library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#define PQ_EXPORT __attribute__((visibility("default")))

// The two registries are data, which a library would otherwise reach through the process's symbol table, and so
// through the first library that exports their names. Inside the library they are protected: each library uses its
// own, however it and its neighbours are loaded. The linker then refuses a program that would copy them into its own
// image, which a position-dependent reference does; a program that reads them is built with -fPIC or uses dlsym.
#ifdef PQ_BUILDING_LIBRARY
#define PQ_EXPORT_DATA __attribute__((visibility("protected")))
#else
#define PQ_EXPORT_DATA PQ_EXPORT
#endif

/// The parameter block: getPqSettingSize() bytes of plain little-endian data, whose byte offsets are its format.
struct chromatix_params;

namespace pq {

/// What a buffer for a setting key must hold, terminator included. The library cannot test this.
inline constexpr std::size_t key_capacity = 255;

/// The names that a walk has yet to enter: at first "pq", the module name and the tokens of the use case.
using ScenePath = std::vector<std::string>;

/// One flag per section of the block, set once a node has decided or claimed that section.
using SectionFlags = bool[71];

/// A scene node's two functions: its step of the walk, and what it decides.
using Update = void(chromatix_params* params, ScenePath& path, std::string& key, SectionFlags& flags);
using Diff = void(chromatix_params* params, SectionFlags& flags);

/// A node's children by their exact, case-sensitive names.
using ChildRegistry = std::map<std::string, std::function<Update>>;

/// Copies one algorithm's block out of a parameter block. Returns 0 on success.
using AlgoBlockCopier = std::function<unsigned int(void* dst, unsigned int dstSize, chromatix_params* params)>;

}

extern "C" {

/// Fills `params` for the use case `uc` (such as "capture_standard_zothers_food") on the module `moduleName` (such as
/// "m030"), and copies the setting key of what it applied ("_pq_m030_capture_standard_zothers_food") into `pqsetting`.
///
/// `size` is the capacity of `params`, of which exactly getPqSettingSize() bytes are written. `pqsetting` holds
/// pq::key_capacity bytes. A module name with a "_" falls back, for the sections that it leaves open, to the module
/// named after its last "_"; the key is then that of the fallback. Each walk logs its key.
///
/// Returns -1, with both buffers untouched, if checkParam() refuses the request. Returns 0 otherwise, even when
///  - the module or a token is unknown: the walk ends there silently, and the key tells how far it got;
///  - `params` is null: nothing is walked, and the key is empty.
PQ_EXPORT int getPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* params, int size) noexcept;

/// The size of the parameter block: 3,744,760 bytes.
PQ_EXPORT int getPqSettingSize() noexcept;

/// Copies `src` into `dst`, which holds pq::key_capacity bytes. Returns 0, or -1 if a pointer is null, if `src` has
/// more than 254 characters or if the copy fails (only the last is logged).
PQ_EXPORT int getPqSettingString(const char* src, char* dst) noexcept;

/// Builds a parameter block of its own as getPqSetting() does, key included, and copies the block of the algorithm
/// `algoName` out of it into `dst`, which holds `dstSize` bytes. The only algorithm is "awbAlgo".
///
/// Returns -1 if the request is refused, if the registered copier is empty (logged) or if the copier fails, as it does
/// when `dst` is null or too small. Returns 0 otherwise, even when `algoName` is not registered: `dst` is then
/// untouched, so ask getAlgoPqSize() first.
PQ_EXPORT int getAlgoPqSetting(const char* uc, char* pqsetting, const char* moduleName, void* dst, unsigned int dstSize,
                               const std::string& algoName) noexcept;

/// The size of the block of the algorithm `algoName`, or 0 if it is not registered. The other arguments are never read.
PQ_EXPORT unsigned int getAlgoPqSize(const char* uc, const char* pqsetting, const char* moduleName,
                                     const std::string& algoName) noexcept;

/// Algorithm name to block size, and to block copier. Filled at load; the library only reads them afterwards.
PQ_EXPORT_DATA extern std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize;
PQ_EXPORT_DATA extern std::map<std::string, pq::AlgoBlockCopier> g_mapGetAlgoPQSetting;
}

/// Returns 0 if getPqSetting() accepts these arguments. Otherwise logs the first reason and returns -1: a null pointer,
/// a `uc` or a `moduleName` of more than 255 characters, or a `size` below getPqSettingSize(), negative ones included.
PQ_EXPORT int checkParam(const char* uc, const char* pqsetting, const char* moduleName, int size) noexcept;

/// Appends the tokens of `uc` to `tokens`: the text before each "_", even if empty, then the text after the last "_"
/// unless it is empty. A string without "_" is one token, even the empty string. A null `uc` appends nothing.
PQ_EXPORT void CutSettingString(const char* uc, std::vector<std::string>& tokens) noexcept;

/// The copier of "awbAlgo": copies the 419,776 bytes from offset 2,563,288 of the parameter block `params` into `dst`.
/// Returns 0, or non-zero if a pointer is null, if `dstSize` is too small or if the two overlap.
PQ_EXPORT int GetAlgoPQSettingAwb(void* dst, unsigned int dstSize, void* params) noexcept;

/// One node's step of a walk. Moves the first name of `path` to the end of `key`, after a "_"; descends into the child
/// that `children` holds under the next name, if there is one; then applies `diff`, so that the deepest node decides
/// first. A name that is not registered stays at the front of `path`. With an empty `path` it does nothing.
PQ_EXPORT void inner_update(chromatix_params* params, pq::ScenePath& path, std::string& key, pq::SectionFlags& flags,
                            const pq::ChildRegistry& children, std::function<pq::Diff> diff) noexcept;
