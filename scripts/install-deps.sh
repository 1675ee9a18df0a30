#!/usr/bin/env bash
# Installs every Debian 12 package the build, the app and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git curl ca-certificates
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-webengine-dev qt6-pdf-dev
  qt6-multimedia-dev libgl-dev libxkbcommon-dev
  qt6-qpa-plugins libqt6sql6-sqlite
  libssl-dev libicu-dev qtkeychain-qt6-dev nlohmann-json3-dev libcpp-httplib-dev libplist-dev
  libsqlite3-dev sqlite3 openssl libcurl4-openssl-dev
  gnome-keyring dbus dbus-user-session dbus-x11 xvfb xauth
  fonts-dejavu-core fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
