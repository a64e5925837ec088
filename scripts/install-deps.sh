#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; does nothing when all
# are present.
set -euo pipefail

packages=(
  qt6-base-dev libsqlite3-dev libgtest-dev libbenchmark-dev cmake ninja-build g++
  fonts-liberation2 fonts-dejavu-core xvfb xauth poppler-utils qt6-translations-l10n clang-format-14
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# sudo drops the caller's environment, so the non-interactive front end is set behind it.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
