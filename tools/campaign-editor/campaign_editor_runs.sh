#!/usr/bin/env bash
# The campaign-map editor's driver over content folders built from the sample set:
#     campaign_editor_runs.sh CAMPAIGN_EDITOR TABLEGEN DATA_FOLDER
set -euo pipefail
editor=$1
tablegen=$2
data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A content folder: the shipped resources and the sample tables, built by the table tool.
content() {
    local folder=$1 tables=$2
    mkdir -p "$folder/StreamingAssets/StreamingAssets/Datas"
    cp -r "$data/Resources" "$folder/Resources"
    "$tablegen" "$tables" "$folder/StreamingAssets/StreamingAssets/Datas" > /dev/null
}

content "$work/content" "$data/samples/tables"

# A plain save of map 101.
mkdir "$work/plain"
"$editor" --data "$work/content" --map 101 --out "$work/plain" > "$work/plain.log" || fail "the plain save exited $?"
grep -q "CampaignMap Explort OK" "$work/plain.log" || fail "no CampaignMap line"
grep -q "PVEInfo Explort OK" "$work/plain.log" || fail "no PVEInfo line"
# The page's background keeps its name although the shipped resources lack its picture.
grep -q '^101,1,,0,page_101,campaign_bg_1,\["1_1";"1_2"\]' "$work/plain/t_campaignmap.csv" || fail "map 101's row"
grep -q '^1_2,101,\["1_1"\],' "$work/plain/T_pve.csv" || fail "stage 1_2's row"
# The page's stages keep their enemy cards, which the table stores as card and count pairs.
grep -q '^1_1,101,.*,"\[\[1001,2\],\[1002,1\]\]",' "$work/plain/T_pve.csv" || fail "stage 1_1's enemy cards"

# A new island, a straight path between the stored islands and the repair.
mkdir "$work/edited"
"$editor" --data "$work/content" --map 101 --out "$work/edited" --add-island 0 --line 1_1 1_2 straight --repair \
    > "$work/edited.log" || fail "the edited save exited $?"
grep -q '^101,1,.*\["1_1";"1_2";"1_6"\],\["path_1_1";"1_1#1_2"\],\[\[\[' "$work/edited/t_campaignmap.csv" || fail "the path"
grep -q '^1_6,101,' "$work/edited/T_pve.csv" || fail "the new island's row"
grep -q '^1_1,101,\["1_2"\],' "$work/edited/T_pve.csv" || fail "the repaired link"

# A page whose stage links hold an id with a comma inside one item: refused, nothing written.
mkdir "$work/tables" "$work/refused"
cp "$data"/samples/tables/*.json "$work/tables/"
sed -i 's/{"id": "1_2", "campId": 101, "relation_id": \["1_1"\]/{"id": "1_2", "campId": 101, "relation_id": ["1_1,1_9"]/' \
    "$work/tables/t_pve.json"
grep -q '"1_1,1_9"' "$work/tables/t_pve.json" || fail "the refused fixture was not made"
content "$work/bad" "$work/tables"
if "$editor" --data "$work/bad" --map 101 --out "$work/refused" > "$work/refused.log" 2>&1; then
    fail "a page with an unsafe linked id was saved"
fi
[ -z "$(ls -A "$work/refused")" ] || fail "a refused save wrote files"
grep -q "1_1,1_9" "$work/refused.log" || fail "the refusal does not name the item"

# A bad option.
set +e
"$editor" --map 101 > /dev/null 2>&1
[ $? -eq 2 ] || fail "a missing --data is not exit 2"
echo "campaign editor runs: ok"
