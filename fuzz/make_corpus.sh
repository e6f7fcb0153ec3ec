#!/usr/bin/env bash
# Writes the seed corpus in fuzz/corpus/<target>/ from the unit tests' cases, in each target's input layout:
# texts from the front, each but the last ended by a backslash and a newline; control bytes at the back, the one
# read first last (version 0 = FR/LG, 1 = R/S; format 0 = US English, 1 = German; category k as byte k - 1).
set -euo pipefail
cd "$(dirname "$0")/corpus"

count=0
# seed TARGET CONTROL_BYTES TEXT...: CONTROL_BYTES as printf escapes, in file order.
seed() {
  local target=$1 controls=$2 text
  shift 2
  mkdir -p "$target"
  count=$((count + 1))
  {
    while [ $# -gt 1 ]; do
      printf '%s\\\n' "$1"
      shift
    done
    printf '%s' "$1"
    printf "$controls"
  } >"$target/seed_$(printf '%03d' $count)"
}

rm -rf fuzz_*
us_number='\0\0\0\0\0\0\0\0\0'
for text in "0.1" "0.2" "5e-2" "-0.1" "402" "402.5" "1,000" " 0.1" "1,000.5e1" "1,23,45,67" "1.7976931348623158e308" \
  "1.7976931348623159e308" "1e-400" "4.94065645841247E-324" "2.45098039215686E-06" "9007199254740993" "0x10" \
  "1e99999999999999999999" "1,0,0" ".25" "1.e2" "- 5" "" " " "nan" "inf"; do
  seed fuzz_to_number "$us_number" "$text"
  seed fuzz_two_decimal_text '\0' "$text"
done
seed fuzz_to_number '\0\0\0\0\0\0\0\0\1' "1.000,5e1"
seed fuzz_two_decimal_text '\1' "1.234,125"
for text in "0.125" "1234.125" "0.995" "999.995" "2.675" "-0.004" "15000000000000000"; do
  seed fuzz_two_decimal_text '\0' "$text"
done

for text in "0.1" "0.2" "5e-2" "0" "-0.1" "402" "402.5" "403" "1,000" " 0.1" "-1e308" "1e-320" ""; do
  seed fuzz_by_hours '\0\0' "$text"
done
seed fuzz_by_hours '\0\1' "0.05"

# Text3, Text4, value box; then format, category, version.
seed fuzz_by_level '\0\2\0' "1" "50" "125000"
seed fuzz_by_level '\0\2\1' "1" "50" "125000"
seed fuzz_by_level '\0\5\0' "1" "100" "1640000"
seed fuzz_by_level '\0\2\0' "125000" "50" "125000"
seed fuzz_by_level '\0\2\0' "124490" "50" "125000"
seed fuzz_by_level '\0\2\0' "124999.99" "50" "125000"
seed fuzz_by_level '\0\2\0' "125001" "50" "125000"
seed fuzz_by_level '\0\0\0' "0" "150" "15"
seed fuzz_by_level '\0\0\0' "0" "1" "15"
seed fuzz_by_level '\0\0\0' "1" "1" "15"
seed fuzz_by_level '\0\0\0' "1" "100.5" "15"
seed fuzz_by_level '\0\0\0' "1" " 5e1" "125000"
seed fuzz_by_level '\0\0\0' "-1e308" "50" "1e308"

# Name, steps; then row, built-in, format, version.
seed fuzz_hatching '\0\0\0\0' "Abra" "5120"
seed fuzz_hatching '\0\0\0\1' "Magikarp" "1280"
seed fuzz_hatching '\0\0\0\0' "Unown" "10240"
seed fuzz_hatching '\0\0\0\0' "Farfetch'd" "5120"
seed fuzz_hatching '\0\0\0\0' "" "abc"

for edits in "50" "100" "2" "45" "72" "12" "51" "28" "50.5" "51.5" "1.5" "" "abc" "40000" "1.2" "-32768" "0.4"; do
  seed fuzz_required_exp '\0' "$edits" "50" "abc"
done
# Typed text; then the panel (0 = by level, 1 = hatching).
for text in "nidoran♀" "nidoran f" "Mr. Mime" "Farfetch’d" "ふしぎだね" "ガラガラ" "ポリゴン２" "BULBIZARRE" "Évoli" \
  "E\xcc\x81voli" "rhyorn" "mi" " -'. " "bu\xff\xc3lba"; do
  seed fuzz_species_search '\0' "$(printf "$text")"
  seed fuzz_species_search '\1' "$(printf "$text")"
done
# The 64 bits of a value, least significant byte first (the low three choose its kind); then the format.
for bits in '\0\0\0\0\0\0\0\200' '\0\0\0\0\0\0\360\177' '\1\0\0\0\0\0\0\0' '\2\7\0\0\0\0\0\0' \
  '\3\1\0\0\0\0\0\0' '\4\0\0\0\0\0\0\0' '\5\3\0\0\0\0\0\200' '\6\0\0\0\0\0\0\0' '\7\0\0\0\0\0\0\0'; do
  seed fuzz_plain_text "$bits\\0" ""
  seed fuzz_plain_text "$bits\\1" ""
done
echo "$count seeds"
