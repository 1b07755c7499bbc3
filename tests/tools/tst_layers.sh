#!/usr/bin/env bash
# The layer check on a stand-in link graph: today's graph passes, and each
# link that breaks a layer rule, made directly or through another layer,
# stops the configure step with the way it is reached, for every rule.
set -uo pipefail
source_dir=$1
cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

configure() {
  rm -rf "$scratch/build"
  "$cmake" -S "$source_dir/tests/tools/layers" -B "$scratch/build" \
    -DKX_SOURCE_DIR="$source_dir" -DKX_BREAK="$1" 2>&1
}

out=$(configure "")
[[ $? -eq 0 ]] || fail "today's graph is refused: $out"

# extra link | the way the message must name. At least one case a row of
# the rules, in their order; the first of each names the row it breaks.
while IFS='|' read -r extra way; do
  out=$(configure "$extra")
  status=$?
  # CMake wraps long messages.
  out=$(tr -s ' \n' '  ' <<<"$out")
  [[ $status -ne 0 ]] || fail "\"$extra\" passes"
  [[ $out == *"broken: $way"* ]] || fail "\"$extra\": no \"$way\" in: $out"
done <<'CASES'
kx_resources kx_core|kx_resources -> kx_core
kx_resources_objects kx_widgets|kx_resources -> kx_resources_objects -> kx_widgets
kx_faceicons kx_widgets|kx_faceicons -> kx_widgets
kx_faceicons Qt5::Widgets|kx_faceicons -> Qt5::Widgets
imagegen kx_resources|imagegen -> kx_resources
kx_core Qt5::Gui|kx_core -> Qt5::Gui
kx_core kx_resources|kx_core -> kx_resources
kx_core z|kx_core -> z
kx_link kx_core|kx_link -> kx_core
kx_link Qt5::Widgets|kx_link -> Qt5::Widgets
kx_widgets kx_core|kx_widgets -> kx_core
kx_widgets kx_hub|kx_widgets -> kx_hub
kx_widgets kx_hub|kx_direct -> kx_widgets -> kx_hub
kx_hub kx_widgets|kx_hub -> kx_widgets
kx_hub kx_resources|kx_hub -> kx_resources
kx_hub kx_pages|kx_hub -> kx_pages
kx_pages kx_edition|kx_pages -> kx_edition
kx_pages kx_windowframe|kx_pages -> kx_windowframe
kx_windowframe kx_discovery|kx_windowframe -> kx_discovery
kx_windowframe kx_direct|kx_windowframe -> kx_direct
kx_edition kx_hubmodel|kx_edition -> kx_hubmodel
kx_hubmodel kx_edition|kx_hubmodel -> kx_edition
kx_hubmodel kx_strip|kx_hubmodel -> kx_strip
kx_direct kx_hub|kx_direct -> kx_hub
kx_direct kx_windowframe|kx_direct -> kx_windowframe
kx_direct kx_strip|kx_direct -> kx_strip
kx_strip kx_pages|kx_strip -> kx_pages
kx_strip kx_edition|kx_strip -> kx_edition
kx_discovery kx_faceicons|kx_discovery -> kx_faceicons
kx_discovery kx-travix|kx_discovery -> kx-travix
kx-travix Qt5::Test|kx-travix -> Qt5::Test
CASES

[[ $failures -eq 0 ]] || { echo "$failures failure(s)"; exit 1; }
echo "all layer cases passed"
