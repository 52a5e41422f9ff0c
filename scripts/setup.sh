#!/usr/bin/env bash
# Installs what the build needs and is missing (Debian packages, through apt-get).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libpng-dev libjpeg62-turbo-dev libcurl4-openssl-dev libpugixml-dev libcpp-httplib-dev
  libharfbuzz-dev libfreetype-dev fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  openjdk-17-jdk-headless
  libcairo2-dev libpixman-1-dev  # benchmark peers only (bench/): never linked into the game
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
