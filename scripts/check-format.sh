#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not laid out as .clang-format says.
# The version is pinned: another clang-format release lays out some constructs differently.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mapfile -t files < <(find src tests bench schema \( -name '*.cpp' -o -name '*.h' \) | sort)
findings=$(clang-format-14 --dry-run "${files[@]}" 2>&1)
[ -z "$findings" ] && exit 0

echo "Not laid out as .clang-format says (run clang-format-14 -i on them):"
grep -o '^[^:]*:[0-9]*:[0-9]*: ' <<<"$findings" | cut -d: -f1 | sort -u | sed 's/^/  /' || echo "$findings"
exit 1
