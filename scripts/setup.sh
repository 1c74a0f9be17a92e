#!/bin/sh
# Installs every Debian package that building, running and testing Tavelka needs.
# Idempotent: packages that are already present are skipped.
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6opengl6-dev
qt6-tools-dev qt6-l10n-tools
libgl-dev libglx-dev libxkbcommon-dev
libsodium-dev libxlsxwriter-dev libzint-dev libminizip-dev zlib1g-dev
libgtest-dev googletest
postgresql postgresql-client
fonts-dejavu-core fonts-liberation2 fonts-urw-base35
libharfbuzz-dev libfontconfig-dev poppler-utils qpdf
locales libc-l10n

"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# The Indonesian locale of an office desktop: one of the two test passes runs under it.
if ! locale -a 2>/dev/null | grep -qi '^id_ID\.utf-\?8$'; then
    echo "Making the locale id_ID.UTF-8"
    SUDO=""
    if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
    if ! grep -q '^id_ID.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'id_ID.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen >/dev/null
fi
