#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What level 2 adds in Arabic, whose thesaurus writes its terms vocalized and
# its headwords bare: 100 one-word headwords spread evenly over the index,
# each a line of a batch at level 1 and at level 2; how many gain words at
# level 2, and the median of the words gained.
#   bench/arabic-level2.sh [VERBALOOM_CLI]    default: build/app/cli/verbaloom-cli
# Needs mythes-ar (th_ar_SA_v2); compiles it into a folder of its own.
set -euo pipefail
cli=$(realpath "${1:-$(dirname "$0")/../build/app/cli/verbaloom-cli}")
idx=/usr/share/mythes/th_ar_SA_v2.idx
[ -f "$idx" ] || { echo "bench/arabic-level2.sh: $idx is missing (Debian package mythes-ar)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

count=$(sed -n 2p "$idx")
tail -n +3 "$idx" | cut -d'|' -f1 | grep -v ' ' |
    awk -v n="$count" 'NR % int(n / 110) == 1' | head -n 100 >"$work/seeds"
for level in 1 2; do
    "$cli" --language ar_SA --format json --level "$level" --batch "$work/seeds" --quiet \
        2>/dev/null >"$work/level$level"
done
python3 - "$work" <<'PY'
import json, statistics, sys
lines = [[json.loads(l) for l in open(f"{sys.argv[1]}/level{n}")] for n in (1, 2)]
added = [len(b["columns"][0]["words"]) - len(a["columns"][0]["words"]) for a, b in zip(*lines)]
gaining = [n for n in added if n > 0]
print(f"{len(added)} headwords; {len(gaining)} gain words at level 2, "
      f"{statistics.median(gaining) if gaining else 0} words a median among them, "
      f"{statistics.median(added)} over all; {sum(added)} words gained in all")
PY
