#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 tree, runs the programs
# there without a screen, and removes the package again: what a teacher's
# machine would see. Needs root and the network (debootstrap, apt-get), so CI
# does not run it.
#
#   sudo scripts/check-package.sh [PACKAGE.deb] [TREE]
#
# PACKAGE.deb defaults to the newest build-rel/orba_*_amd64.deb, TREE to
# /tmp/deb12 (made with debootstrap when it does not exist yet; MIRROR names
# another Debian mirror).
set -euo pipefail

cd "$(dirname "$0")/.."
deb=${1:-$(ls -t build-rel/orba_*_amd64.deb 2>/dev/null | head -n1)}
tree=${2:-/tmp/deb12}
mirror=${MIRROR:-http://deb.debian.org/debian}
[ -f "$deb" ] || { echo "check-package: no package; build it first (see README, Building the package)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "check-package: run as root (debootstrap and chroot)" >&2; exit 2; }

step() { printf '\n== %s\n' "$*"; }
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

if [ ! -x "$tree/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "check-package: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }
  step "debootstrap --variant=minbase bookworm $tree $mirror"
  debootstrap --variant=minbase bookworm "$tree" "$mirror" > /tmp/check-package-debootstrap.log
fi

mounted=0
cleanup() { if [ "$mounted" -eq 1 ]; then umount "$tree/proc" || true; fi; }
trap cleanup EXIT
if ! mountpoint -q "$tree/proc"; then
  mount -t proc proc "$tree/proc"
  mounted=1
fi

# Inside the tree: a clean environment, no screen, a throw-away home.
inside() {
  chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb \
    DEBIAN_FRONTEND=noninteractive QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime "$@"
}

cp "$deb" "$tree/tmp/"
name=$(basename "$deb")
mkdir -p "$tree/tmp/runtime" && chmod 700 "$tree/tmp/runtime"

step "apt-get install ./$name (with xdg-utils and desktop-file-utils, as a desktop has them)"
inside apt-get update -qq
inside apt-get install -y -qq "./tmp/$name" xdg-utils desktop-file-utils > /tmp/check-package-apt.log 2>&1 ||
  { tail -n 30 /tmp/check-package-apt.log; exit 1; }
inside dpkg -s orba | grep -E '^(Package|Version|Section|Depends):'

step "orba --version; skrib --version; renovo --version"
inside orba --version || fail "orba --version"
inside skrib --version || fail "skrib --version"
inside renovo --version || fail "renovo --version"

step "the program folder"
inside ls -l /usr/bin/orba /usr/bin/skrib /usr/bin/renovo
inside ls -A /usr/lib/orba /usr/lib/orba/~Skins /usr/lib/orba/~Sounds

example=/usr/share/doc/orba/examples/earth-science.txt
step "orba --dump-script $example"
if inside orba --dump-script "$example" --seed 1 > /tmp/check-package-dump.json; then
  head -c 300 /tmp/check-package-dump.json; echo " ..."
else
  fail "orba --dump-script"
fi

step "skrib --apply --list"
inside skrib --apply --list | head -n 5 || fail "skrib --apply --list"

step "an encrypted quiz: skrib --encrypt, then xdg-mime query filetype"
inside skrib --encrypt "$example" --out /tmp/earth.qzf --password teacher || fail "skrib --encrypt"
inside cp /tmp/earth.qzf /tmp/earth-as-text.txt
for f in /tmp/earth.qzf /tmp/earth-as-text.txt; do
  type=$(inside xdg-mime query filetype "$f" || true)
  echo "$f: $type"
  [ "$type" = application/x-orba-quiz ] || fail "xdg-mime query filetype $f gave '$type'"
done
default=$(inside xdg-mime query default application/x-orba-quiz || true)
echo "opens a quiz on a double-click: $default"
[ "$default" = orba.desktop ] || fail "the default for application/x-orba-quiz is '$default'"
inside grep -E '^(application/x-orba|text/plain)' /usr/share/applications/mimeinfo.cache || fail "no menu cache"

step "orba /tmp/earth.qzf (offscreen, driven through ORBA_AUTOPILOT)"
out=$(inside env ORBA_AUTOPILOT="shown frmFileInfo,click cmdGoQuiz,shown frmChapters,click cmdQuizMe,shown frmQuiz,report,quit" \
  timeout 60 orba /tmp/earth.qzf 2>&1) || fail "orba /tmp/earth.qzf exited $?"
echo "$out"
grep -q '^shown frmQuiz' <<<"$out" || fail "orba did not show the quiz of /tmp/earth.qzf"

step "orba with its start-up screens (splash, tip of the day) and a skin from /usr/lib/orba"
inside mkdir -p /root/.config/ORBA
printf '[Settings]\nSplash=True\nTips=True\nLanguage=Eng\nSkin=/usr/lib/orba/~Skins/Midnight.skn\n' > "$tree/root/.config/ORBA/ORBA.ini"
printf 'Is water wet?\r\n*Yes\r\nNo\r\n' > "$tree/tmp/water.txt"
out=$(inside env ORBA_AUTOPILOT="startup,shown frmSplazsh,shown frmTip,click cmdGoodTip,shown frmChapters,click cmdQuizMe,shown frmQuiz,report,quit" \
  timeout 60 orba /tmp/water.txt 2>&1) || fail "orba start-up exited $?"
echo "$out"
grep -q '^question: Is water wet?' <<<"$out" || fail "the start-up did not reach the quiz"
rm -rf "$tree/root/.config/ORBA"

step "apt-get remove -y orba"
inside apt-get remove -y -qq orba > /tmp/check-package-remove.log 2>&1 || fail "apt-get remove"
for left in /usr/lib/orba /usr/bin/orba /usr/bin/skrib /usr/bin/renovo /usr/share/applications/orba.desktop /usr/share/applications/orba.skrib.desktop \
            /usr/share/mime/packages/orba.xml; do
  if [ -e "$tree$left" ] || [ -L "$tree$left" ]; then fail "$left is still there"; ls -lA "$tree$left"; fi
done
type=$(inside xdg-mime query filetype /tmp/earth.qzf || true)
echo "after removal, /tmp/earth.qzf: $type"
[ "$type" != application/x-orba-quiz ] || fail "the MIME type is still registered after removal"

step "result"
if [ "$failures" -eq 0 ]; then echo "check-package: all checks passed"; else echo "check-package: $failures failed"; exit 1; fi
