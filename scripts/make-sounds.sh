#!/usr/bin/env bash
# Rebuilds the program's own recordings from nothing but synthesized tones:
#   data/~Sounds/C00.mp3..C02.mp3  responses to a right answer (rising major chimes)
#   data/~Sounds/W00.mp3..W02.mp3  responses to a wrong answer (soft falling low tones)
#   data/Bumble.ogg                the intro tune played with the splash window
# The tune is Ogg Vorbis because GStreamer's base and good plugins play no MIDI.
# Needs sox with its MP3 writer (Debian: sox libsox-fmt-mp3). These are tools
# for rebuilding the files only; the programs do not need them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sounds="$root/data/~Sounds"
tune="$root/data/Bumble.ogg"

missing=()
if ! command -v sox >/dev/null 2>&1; then
  missing+=(sox libsox-fmt-mp3)
else
  formats="$(sox -h 2>/dev/null | sed -n 's/^AUDIO FILE FORMATS: //p')"
  for f in mp3 ogg; do
    case " $formats " in
      *" $f "*) ;;
      *) if [ "$f" = mp3 ]; then missing+=(libsox-fmt-mp3); else missing+=("sox (with Ogg Vorbis)"); fi ;;
    esac
  done
fi
if [ "${#missing[@]}" -ne 0 ]; then
  echo "make-sounds: missing ${missing[*]} (Debian: apt-get install sox libsox-fmt-mp3)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rate=44100

# note OUT NOTE SECONDS VOICE [GAIN_DB]: one note, faded in and out so that it
# starts and ends without a click. VOICE "bell" rings out slowly (a pure tone
# and a quiet octave), "pluck" is a plucked string, "soft" a mellow low tone.
note() {
  local out="$1" pitch="$2" len="$3" voice="$4"
  # Headroom, so that notes mixed together never clip before levelling.
  local gain=$((${5:-0} - 10))
  case "$voice" in
    bell)
      sox -n -r $rate -c 1 "$work/a.wav" synth "$len" sine "$pitch"
      sox -n -r $rate -c 1 "$work/b.wav" synth "$len" sine "$pitch" vol 0.25 pitch 1200
      sox -m -v 1 "$work/a.wav" -v 1 "$work/b.wav" "$work/c.wav"
      sox "$work/c.wav" "$out" fade q 0.006 "$len" "$(awk "BEGIN{print $len*0.9}")" fade l 0 "$len" "$(awk "BEGIN{print $len*0.9}")" gain "$gain"
      ;;
    pluck)
      sox -n -r $rate -c 1 "$out" synth "$len" pluck "$pitch" fade q 0.004 "$len" 0.06 gain "$gain"
      ;;
    soft)
      sox -n -r $rate -c 1 "$work/a.wav" synth "$len" sine "$pitch"
      sox -n -r $rate -c 1 "$work/b.wav" synth "$len" triangle "$pitch" vol 0.3
      sox -m -v 1 "$work/a.wav" -v 1 "$work/b.wav" "$work/c.wav"
      sox "$work/c.wav" "$out" lowpass 900 fade h 0.03 "$len" "$(awk "BEGIN{print $len*0.6}")" gain "$gain"
      ;;
  esac
}

# chord OUT TOTAL VOICE NOTE:START ...: notes struck one after another and left
# to ring together, TOTAL seconds in all.
chord() {
  local out="$1" total="$2" voice="$3"
  shift 3
  local parts=() i=0
  for spec in "$@"; do
    local pitch="${spec%%:*}" start="${spec##*:}"
    local len
    len="$(awk "BEGIN{print $total-$start}")"
    note "$work/n$i.wav" "$pitch" "$len" "$voice"
    sox "$work/n$i.wav" "$work/p$i.wav" pad "$start"
    parts+=(-v 1 "$work/p$i.wav")
    i=$((i + 1))
  done
  if [ "$i" -eq 1 ]; then
    cp "$work/p0.wav" "$out"
  else
    sox -m "${parts[@]}" "$out"
  fi
}

# finish IN OUT PEAK_DB: levelled to a gentle peak and encoded (MP3 at 48
# kbit/s mono, which keeps each response well under 30 KB).
finish() {
  sox "$1" -C 48 "$2" gain -n "$3" rate 22050 pad 0 0.08
}

mkdir -p "$sounds"

# Right: rising major chimes.
chord "$work/c00.wav" 0.8 bell C5:0 E5:0.09 G5:0.18
finish "$work/c00.wav" "$sounds/C00.mp3" -9
chord "$work/c01.wav" 0.7 bell G5:0 C6:0.12
finish "$work/c01.wav" "$sounds/C01.mp3" -9
chord "$work/c02.wav" 0.9 pluck D5:0 F#5:0.08 A5:0.16 D6:0.24
finish "$work/c02.wav" "$sounds/C02.mp3" -8

# Wrong: soft, low and falling, in minor.
note "$work/w0a.wav" E4 0.28 soft
note "$work/w0b.wav" C#4 0.42 soft
sox "$work/w0a.wav" "$work/w0b.wav" "$work/w00.wav"
finish "$work/w00.wav" "$sounds/W00.mp3" -15
note "$work/w1a.wav" A3 0.25 soft
note "$work/w1b.wav" F3 0.45 soft
sox "$work/w1a.wav" "$work/w1b.wav" "$work/w01.wav"
finish "$work/w01.wav" "$sounds/W01.mp3" -15
note "$work/w2a.wav" G4 0.2 soft
note "$work/w2b.wav" Eb4 0.2 soft
note "$work/w2c.wav" C4 0.4 soft
sox "$work/w2a.wav" "$work/w2b.wav" "$work/w2c.wav" "$work/w02.wav"
finish "$work/w02.wav" "$sounds/W02.mp3" -15

# The intro tune: a bright plucked melody over a soft bass, 150 beats a
# minute, eight bars of quavers (NOTE:EIGHTHS).
eighth=0.2
melody=(C5:1 E5:1 G5:1 E5:1 F5:1 A5:1 G5:2
        E5:1 G5:1 C6:1 G5:1 A5:1 F5:1 D5:2
        C5:1 E5:1 G5:1 E5:1 F5:1 A5:1 C6:1 A5:1
        G5:1 E5:1 D5:1 B4:1 C5:4)
bass=(C3:4 F3:4 C3:4 G2:4 C3:4 F3:4 G2:4 C3:4)

line() {
  local out="$1" voice="$2" gain="$3"
  shift 3
  local files=() i=0
  for spec in "$@"; do
    local pitch="${spec%%:*}" n="${spec##*:}"
    note "$work/l$i.wav" "$pitch" "$(awk "BEGIN{print $n*$eighth}")" "$voice" "$gain"
    files+=("$work/l$i.wav")
    i=$((i + 1))
  done
  sox "${files[@]}" "$out"
  rm -f "${files[@]}"
}

line "$work/melody.wav" pluck 0 "${melody[@]}"
line "$work/bass.wav" soft -4 "${bass[@]}"
sox -m -v 1 "$work/melody.wav" -v 0.8 "$work/bass.wav" "$work/tune.wav"
sox "$work/tune.wav" -C 2 "$tune" lowpass 5000 gain -n -6 fade q 0 -0 0.5 pad 0 0.3 rate 32000

for f in "$sounds"/C0?.mp3 "$sounds"/W0?.mp3 "$tune"; do
  printf '%-40s %6d bytes  %5.2f s\n' "${f#"$root"/}" "$(stat -c %s "$f")" "$(sox --i -D "$f")"
done
