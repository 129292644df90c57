# What the shell tests share: a scratch directory and one assertion.
set -euo pipefail
export LC_ALL=C

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect WHAT ACTUAL EXPECTED
expect() {
    if [[ $2 != "$3" ]]; then
        printf '%s:\n%s\nexpected:\n%s\n' "$@" >&2
        exit 1
    fi
}

# expect_failure MESSAGE COMMAND...: the command fails, and says MESSAGE on standard error.
expect_failure() {
    local message=$1 status=0
    shift
    "$@" >/dev/null 2>"$scratch/stderr" || status=$?
    expect "exit status of $*" "$status" 1
    grep -qF "$message" "$scratch/stderr" || expect "message of $*" "$(cat "$scratch/stderr")" "$message"
}
