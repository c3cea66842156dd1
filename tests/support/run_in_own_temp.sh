#!/bin/sh
# run_in_own_temp.sh ROOT [NAME=VALUE]... COMMAND [ARG]...
# Runs a test as `env` would, with a temporary folder of its own under ROOT
# as TMPDIR, and fails it when it leaves anything there: every test cleans up
# what it made, also when it fails.
root=$1
shift
mkdir -p "$root" || exit 1
tmp=$(mktemp -d "$root/test-XXXXXX") || exit 1
TMPDIR=$tmp env "$@"
status=$?
if [ -n "$(ls -A "$tmp")" ]; then
  echo "The test left this behind in its temporary folder:" >&2
  (cd "$tmp" && find . -mindepth 1 -maxdepth 2 | sort) >&2
  [ "$status" -ne 0 ] || status=1
fi
chmod -R u+rwx "$tmp" 2>/dev/null
rm -rf "$tmp"
exit "$status"
