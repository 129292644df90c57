#!/usr/bin/env bash
# What the build relies on from the tuning compiler's files. Usage: compiler_program_test.sh PROGRAM
source "$(dirname "$0")/support/shell.sh"
compiler=$1
cd "$scratch"
mkdir -p in/section57
echo '449_408 count i32' >in/section57/layout.tune
echo 'count = 19' >in/section57/base.tune

echo 'count = 15' >in/section57/hdr.tune
"$compiler" in out
"$compiler" "$scratch/in" again
diff -r out again

echo 'count = fifteen' >in/section57/hdr.tune
expect_failure 'in/section57/hdr.tune:1: expected a number' "$compiler" in out
diff -r out again

# A new number must not touch the header, which every node unit includes.
touch -d @0 out/images.h
echo 'count = 14' >in/section57/hdr.tune
"$compiler" in out
expect "time of the header" "$(stat -c %Y out/images.h)" 0
expect "the definitions" "$(cmp -s out/images.cpp again/images.cpp || echo changed)" changed

# A directory named like a tuning file is a fault of that path, not a failure to read.
mkdir in/section57/foo.tune
expect_failure 'in/section57/foo.tune: is a directory' "$compiler" in out
rmdir in/section57/foo.tune

# Both files are replaced or neither, since a new header beside an old source would not build. A new image changes
# both. The disk is full for a temporary that leads to /dev/full; a source that is a directory cannot be replaced.
cp -r out before
echo 'count = 13' >in/section57/night.tune
ln -s /dev/full out/images.cpp.new
expect_failure 'out/images.cpp: cannot be written: No space left on device' "$compiler" in out
diff -r before out
rm out/images.cpp
mkdir -p out/images.cpp/in_the_way
expect_failure 'out/images.cpp: cannot be replaced' "$compiler" in out
expect "the header" "$(cmp before/images.h out/images.h && echo old)" old
expect "what is left" "$(ls -A out)" "$(printf 'images.cpp\nimages.h')"
rm -r out/images.cpp
"$compiler" in out
expect "the header" "$(cmp -s before/images.h out/images.h || echo new)" new
expect "what is left" "$(ls -A out)" "$(printf 'images.cpp\nimages.h')"
