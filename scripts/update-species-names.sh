#!/usr/bin/env bash
# Refreshes data/species-names.tsv, the names of species 1 to 386 in the languages the species finder matches, and
# data/species-names.LICENSE, from the npm package "pokemon" at the version pinned below. The official names of
# data/species-names.corrections.tsv replace the few that the package misspells. Every English, French and German
# name is then checked against a second, independent source, the npm package "oakdex-pokedex": the script stops on
# a disagreement that data/species-names.cross-check.tsv does not decide. Each tarball is checked against the
# integrity hash the registry publishes for its version before anything is read from it. Needs the network, and
# installs npm (as root or with sudo) when it is missing; the build and the tests only read the checked-in files.
# Review the diff and commit both files.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

readonly package=pokemon version=3.3.1 last_species=386
readonly second_package=oakdex-pokedex second_version=0.4.5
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

# Packs name@version into $work, sets fetched_tarball and fetched_integrity, and fails unless the registry's sha512
# integrity matches the tarball.
fetch_verified() {
  local expected actual
  fetched_integrity=$(npm view "$1" dist.integrity)
  [[ $fetched_integrity == sha512-* ]] || fail "the registry gives no sha512 integrity for $1: '$fetched_integrity'"
  fetched_tarball=$work/$(cd "$work" && npm pack --silent --ignore-scripts "$1")
  [ -f "$fetched_tarball" ] || fail "npm pack wrote no tarball for $1"
  expected=$(printf '%s' "${fetched_integrity#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')
  actual=$(sha512sum "$fetched_tarball" | cut -d' ' -f1)
  [ "$expected" = "$actual" ] || fail "$fetched_tarball does not match the registry's integrity $fetched_integrity"
}

fetch_verified "$package@$version"
tarball=$fetched_tarball integrity=$fetched_integrity
fetch_verified "$second_package@$second_version"
mkdir "$work/second"
tar -xzf "$fetched_tarball" -C "$work/second" package/data/pokemon.json

# Only the files read below, each under package/.
members=(package/license)
for language in "${languages[@]}"; do
  members+=("package/data/$language.json")
done
tar -xzf "$tarball" -C "$work" "${members[@]}"
# The first line says where the data comes from; the build reads the version from it for the copyright file.
node - "$work/package/data" "$last_species" "$package $version" "$integrity" data/species-names.corrections.tsv \
  "$work/second/package/data/pokemon.json" "$second_package $second_version" data/species-names.cross-check.tsv \
  "${languages[@]}" \
  >"$work/species-names.tsv" <<'EOF'
const fs = require("fs");
const [dir, last, source, integrity, correctionsFile, secondFile, second, crossCheckFile, ...languages] =
  process.argv.slice(2);
const rowsOf = (file) => fs.readFileSync(file, "utf8").split("\n").filter((line) => line && !line.startsWith("#")).slice(1);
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
const corrections = rowsOf(correctionsFile);
for (const line of corrections) {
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
// The second source's names, by Pokedex number, in the languages it holds apart (its Italian is the English).
const secondLanguages = ["en", "fr", "de"];
const secondNames = new Map(Object.values(JSON.parse(fs.readFileSync(secondFile, "utf8"))).map((species) => [species.national_id, species.names]));
const undecided = [];
for (let i = 0; i < last; ++i) {
  for (const language of secondLanguages) {
    const theirs = (secondNames.get(i + 1) || {})[language];
    const ours = columns[languages.indexOf(language)][i];
    if (theirs !== ours) {
      undecided.push({dex: String(i + 1), language, theirs: theirs === undefined ? "(none)" : theirs, ours});
    }
  }
}
// A decision names both spellings, so that one the sources stop bearing out is looked at again.
for (const line of rowsOf(crossCheckFile)) {
  const [dex, language, theirs, kept, page] = line.split("\t");
  const at = undecided.findIndex((d) => d.dex === dex && d.language === language);
  if (at < 0 || undecided[at].theirs !== theirs || undecided[at].ours !== kept || !page) {
    throw new Error(`${crossCheckFile}: ${JSON.stringify(line)} no longer describes a disagreement with ${second}`);
  }
  undecided.splice(at, 1);
}
if (undecided.length) {
  throw new Error(`${second} disagrees where ${crossCheckFile} decides nothing; add a row for each:\n` +
                  undecided.map((d) => [d.dex, d.language, d.theirs, d.ours].join("\t")).join("\n"));
}
const lines = [`# ${source} from the npm registry, ${integrity}, with the ${corrections.length} corrections of data/species-names.corrections.tsv, checked against ${second} (${secondLanguages.join(" ")}); written by scripts/update-species-names.sh`,
               ["dex", ...languages].join("\t")];
for (let i = 0; i < last; ++i) {
  lines.push([i + 1, ...columns.map((names) => names[i])].join("\t"));
}
process.stdout.write(lines.join("\n") + "\n");
EOF

mv "$work/species-names.tsv" data/species-names.tsv
cp "$work/package/license" data/species-names.LICENSE
echo "Wrote data/species-names.tsv ($last_species species, ${languages[*]}) and data/species-names.LICENSE from $package $version and data/species-names.corrections.tsv"
