#!/usr/bin/env bash
# The example caller, and with it the stand-in log. Usage: example_test.sh LIBRARY [EMULATOR...] PROGRAM
source "$(dirname "$0")/support/shell.sh"
library=$1
request=("${@:2}")

key=$("${request[@]}" "$library" m030 capture_standard_zothers_food "$scratch/block" 2>"$scratch/log")
expect "key" "$key" _pq_m030_capture_standard_zothers_food
expect "log" "$(cat "$scratch/log")" \
    "I D002510/HDF_LOG_TAG: [getPqSetting]: getPqSetting: moduleName0:m030, pqsetting $key"
expect "size of the block" "$(stat -c %s "$scratch/block")" 3744760
expect "first words" "$(od -An -td4 -N20 "$scratch/block" | xargs)" "0 0 1 1 4000"

expect_failure "refused" "${request[@]}" "$library" m030 "$(printf '%0256d' 0)"
expect_failure "missing.so" "${request[@]}" "$scratch/missing.so" m030 capture
expect_failure "cannot write" "${request[@]}" "$library" m030 capture /dev/full
expect_failure "usage" "${request[@]}"
