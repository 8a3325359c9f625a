#!/usr/bin/env bash
# Signs a release for the updater.
#
#   sign-update.sh RELEASE_FOLDER PRIVATE_KEY.pem [VERSION]
#       RELEASE_FOLDER holds the programs as the server publishes them:
#       orbaexe.exe, skribexe.exe and renovo.exe. Writes update-manifest.txt
#       (their sizes and SHA-256) and update-manifest.txt.sig (the 64-byte
#       Ed25519 signature) beside them. VERSION is the version number
#       (major x 1000000 + minor x 100); without it, it is read from
#       "orbaexe.exe --version".
#   sign-update.sh --public-key PRIVATE_KEY.pem > update-key.pub
#       Prints the 32-byte public key that is installed beside the programs.
#
# A key is made once with: openssl genpkey -algorithm ed25519 -out PRIVATE_KEY.pem
set -euo pipefail

die() { echo "sign-update: $*" >&2; exit 1; }

if [ "${1:-}" = "--public-key" ]; then
  [ $# -eq 2 ] || die "usage: sign-update.sh --public-key PRIVATE_KEY.pem"
  # The DER form of an Ed25519 public key ends with the 32 raw key bytes.
  openssl pkey -in "$2" -pubout -outform DER | tail -c 32
  exit 0
fi

[ $# -ge 2 ] && [ $# -le 3 ] || die "usage: sign-update.sh RELEASE_FOLDER PRIVATE_KEY.pem [VERSION]"
folder=$1
key=$2
files=(orbaexe.exe skribexe.exe renovo.exe)
for f in "${files[@]}"; do
  [ -f "$folder/$f" ] && [ -s "$folder/$f" ] || die "$folder/$f is missing or empty"
done
[ "$(openssl pkey -in "$key" -noout -text 2>/dev/null | head -n 1)" = "ED25519 Private-Key:" ] \
  || die "$key is not an Ed25519 private key"

if [ $# -eq 3 ]; then
  version=$3
else
  # "orba 3.1" -> 3000100
  said=$("$folder/orbaexe.exe" --version) || die "could not run $folder/orbaexe.exe --version"
  [[ $said =~ ^orba\ ([0-9]+)\.([0-9]+)$ ]] || die "unexpected version line: $said"
  version=$((10#${BASH_REMATCH[1]} * 1000000 + 10#${BASH_REMATCH[2]} * 100))
fi
[[ $version =~ ^(0|[1-9][0-9]*)$ ]] || die "the version must be a plain decimal number: $version"

manifest=$folder/update-manifest.txt
{
  printf 'ORBA-UPDATE 1\n'
  printf 'version %s\n' "$version"
  for f in "${files[@]}"; do
    hash=$(sha256sum -b "$folder/$f" | cut -d ' ' -f 1)
    size=$(stat -c %s "$folder/$f")
    printf '%s %s /%s\n' "$hash" "$size" "$f"
  done
} > "$manifest.tmp"
mv "$manifest.tmp" "$manifest"

openssl pkeyutl -sign -rawin -inkey "$key" -in "$manifest" -out "$manifest.sig"
[ "$(stat -c %s "$manifest.sig")" -eq 64 ] || die "the signature is not 64 bytes"
echo "sign-update: signed version $version in $manifest"
