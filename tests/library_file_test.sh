#!/usr/bin/env bash
# The library as the loader and the platform's log see it. Usage: library_file_test.sh LIBRARY READELF STRIP CONFIG
source "$(dirname "$0")/support/shell.sh"
library=$1 readelf=$2 strip=$3 config=$4

symbols=$("$readelf" --wide --dyn-syms --demangle "$library")
exports=$(awk '$5 ~ /GLOBAL|WEAK|UNIQUE/ && $7 != "UND" { sub(/\(.*/, "(", $8); print $8 }' <<<"$symbols")
expect "exports" "$(sort <<<"$exports" | xargs)" "CutSettingString( GetAlgoPQSettingAwb( checkParam( \
g_mapGetAlgoPQSetting g_mapGetAlgoPQSize getAlgoPqSetting getAlgoPqSize getPqSetting getPqSettingSize \
getPqSettingString inner_update("

imports=$(awk '$7 == "UND" && $8 ~ /^HiLog|_s$/ { print $8 }' <<<"$symbols")
expect "platform imports" "$(sort <<<"$imports" | xargs)" "HiLogPrintDictNew memcpy_s strcpy_s strncpy_s"

needed=$("$readelf" --dynamic "$library" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p')
toolchain='^(ld-linux.*|lib(c|m|stdc\+\+|c\+\+|c\+\+abi|gcc_s|unwind|asan|ubsan|tsan))\.so'
expect "dependencies" "$(grep -vE "$toolchain" <<<"$needed" | sort | xargs)" "libhilog.so libsec_shared.z.so"

search_path=$("$readelf" --dynamic "$library" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
expect "directories searched beside its own" "${search_path#\$ORIGIN}" ""

sections=$("$readelf" --wide --section-headers "$library" | sed 's/.*\] //')
expect "size and flags of _hilog_" "$(awk '$1 == "_hilog_" { print $5, $7 }' <<<"$sections")" "0000ef A"

# The numbers must be neither writable nor relocated, or every process would have its own copy.
rodata=$("$readelf" --wide --section-headers "$library" | sed -n 's/^ *\[ *\([0-9]*\)\] \.rodata .*/\1/p')
homes=$("$readelf" --wide --syms --demangle "$library" | awk '$4 == "OBJECT" && $8 ~ /^pq::tuning::/ { print $7 }')
expect "sections that hold tuning data" "$(sort -u <<<"$homes")" "$rodata"

if [[ $config == Release ]]; then
    "$strip" -o "$scratch/stripped.so" "$library"
    size=$(stat -c %s "$scratch/stripped.so")
    ((size <= 7 * 1024 * 1024)) || expect "stripped size" "$size" "at most 7 MiB"
fi
