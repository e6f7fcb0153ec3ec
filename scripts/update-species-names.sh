#!/usr/bin/env bash
# Refreshes data/species-names.tsv, the names of species 1 to 386 in the languages the species finder matches, and
# data/species-names.LICENSE, from the npm package "pokemon" at the version pinned below. The tarball is checked
# against the integrity hash the registry publishes for that version before anything is read from it, and the
# official names of data/species-names.corrections.tsv replace the few that the package misspells. Needs the
# network, and installs npm (as root or with sudo) when it is missing; the build and the tests only read the
# checked-in files. Review the diff and commit both files.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

readonly package=pokemon version=3.3.1 last_species=386
# The package's file names, in the data file's column order after the Pokedex number.
readonly languages=(en fr de es ja ko zh-hans zh-hant)

fail() {
  echo "update-species-names: $*" >&2
  exit 1
}

if ! command -v npm >/dev/null; then
  echo "Installing: npm"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

integrity=$(npm view "$package@$version" dist.integrity)
[[ $integrity == sha512-* ]] || fail "the registry gives no sha512 integrity for $package@$version: '$integrity'"
tarball=$(cd "$work" && npm pack --silent --ignore-scripts "$package@$version")
[ -f "$work/$tarball" ] || fail "npm pack wrote no tarball for $package@$version"
expected=$(printf '%s' "${integrity#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')
actual=$(sha512sum "$work/$tarball" | cut -d' ' -f1)
[ "$expected" = "$actual" ] || fail "$tarball does not match the registry's integrity $integrity"

# Only the files read below, each under package/.
members=(package/license)
for language in "${languages[@]}"; do
  members+=("package/data/$language.json")
done
tar -xzf "$work/$tarball" -C "$work" "${members[@]}"
# The first line says where the data comes from; the build reads the version from it for the copyright file.
node - "$work/package/data" "$last_species" "$package $version" "$integrity" data/species-names.corrections.tsv \
  "${languages[@]}" \
  >"$work/species-names.tsv" <<'EOF'
const fs = require("fs");
const [dir, last, source, integrity, correctionsFile, ...languages] = process.argv.slice(2);
const columns = languages.map((language) => {
  const names = JSON.parse(fs.readFileSync(`${dir}/${language}.json`, "utf8"));
  if (!Array.isArray(names) || names.length < last) {
    throw new Error(`${language}.json holds fewer than ${last} names`);
  }
  return names.slice(0, last).map((name, i) => {
    if (typeof name !== "string" || !/^[^\p{Cc}\p{Cf}\\"]+$/u.test(name) || name.trim() !== name) {
      throw new Error(`${language}.json: name ${i + 1} is empty or holds a character the data file cannot: ${JSON.stringify(name)}`);
    }
    return name;
  });
});
// A correction names the package's spelling too, so that a name the package fixes or changes is looked at again.
const corrections = fs.readFileSync(correctionsFile, "utf8").split("\n").filter((line) => line && !line.startsWith("#"));
for (const line of corrections.slice(1)) {
  const [dex, language, packageName, official] = line.split("\t");
  const column = columns[languages.indexOf(language)];
  const i = Number(dex) - 1;
  if (!column || !(i >= 0 && i < last) || !official) {
    throw new Error(`${correctionsFile}: cannot apply ${JSON.stringify(line)}`);
  }
  if (column[i] !== packageName) {
    throw new Error(`${correctionsFile}: the package now names ${dex} in ${language} ${JSON.stringify(column[i])}, not ${JSON.stringify(packageName)}`);
  }
  column[i] = official;
}
const lines = [`# ${source} from the npm registry, ${integrity}, with the ${corrections.length - 1} corrections of data/species-names.corrections.tsv; written by scripts/update-species-names.sh`,
               ["dex", ...languages].join("\t")];
for (let i = 0; i < last; ++i) {
  lines.push([i + 1, ...columns.map((names) => names[i])].join("\t"));
}
process.stdout.write(lines.join("\n") + "\n");
EOF

mv "$work/species-names.tsv" data/species-names.tsv
cp "$work/package/license" data/species-names.LICENSE
echo "Wrote data/species-names.tsv ($last_species species, ${languages[*]}) and data/species-names.LICENSE from $package $version and data/species-names.corrections.tsv"
