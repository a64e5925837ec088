#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not laid out as .clang-format says, and
# naming file:line for a line of a Markdown document longer than 100 characters.
# The version is pinned: another clang-format release lays out some constructs differently.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
failed=0

mapfile -t files < <(find src tests bench schema \( -name '*.cpp' -o -name '*.h' \) | sort)
findings=$(clang-format-14 --dry-run "${files[@]}" 2>&1)
if [ -n "$findings" ]; then
    echo "Not laid out as .clang-format says (run clang-format-14 -i on them):"
    grep -o '^[^:]*:[0-9]*:[0-9]*: ' <<<"$findings" | cut -d: -f1 | sort -u | sed 's/^/  /' || echo "$findings"
    failed=1
fi

# The documents, not what a build folder brought along. Lengths count characters, not bytes, so
# an umlaut counts once.
mapfile -t documents < <(find . \( -path ./.git -o -path './build*' -o -path ./.cache \) -prune \
    -o -name '*.md' -print | sed 's|^\./||' | sort)
long=$(perl -CSD -lne 'print "  $ARGV:$.: " . length if length > 100; close ARGV if eof' "${documents[@]}" </dev/null)
if [ -n "$long" ]; then
    echo "Markdown lines longer than 100 characters (file:line: length):"
    echo "$long"
    failed=1
fi

exit "$failed"
