#!/usr/bin/env bash
# The tree's shape, checked: the layering of the folders and one C++ layout.
#   scripts/check_layout.sh          layering and format
#   scripts/check_layout.sh layers   layering only (also a CTest test)
set -uo pipefail
cd "$(dirname "$0")/.."

what=${1:-all}
fail=0
say() {
  echo "check_layout: $*" >&2
  fail=1
}

# Game subsystems in their order: each may include only platform/ and the ones before it.
order=(startup round shell avatar duel emotes)
later_than() {  # the subsystems after $1, as an include pattern
  local seen=0 out=() d
  for d in "${order[@]}"; do
    if ((seen)); then out+=("$d"); fi
    [[ $d == "$1" ]] && seen=1
  done
  local IFS='|'
  echo "${out[*]}"
}

includes() {  # "file:line:text" of every quoted include under folder $1 matching pattern $2
  [[ -d $1 ]] || return 0
  grep -rnE --include='*.cpp' --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($2)/" "$1"
}

if [[ $what == all || $what == layers ]]; then
  # platform/ knows nothing of the game (nor of the program around it).
  while IFS= read -r hit; do
    say "the platform includes the game: $hit"
  done < <(includes platform "app|$(IFS='|'; echo "${order[*]}")")
  for d in "${order[@]}"; do
    pat=$(later_than "$d")
    [[ -n $pat ]] || continue
    while IFS= read -r hit; do
      say "$d/ includes a later subsystem (use a hook set up in app/): $hit"
    done < <(includes "$d" "$pat|app")
  done
  # SDL only in the platform, the program around it and the platform's own tests.
  while IFS= read -r hit; do
    say "SDL outside platform/ and app/: $hit"
  done < <(git ls-files '*.cpp' '*.h' |
    grep -vE '^(platform|app|tests/platform[^/]*)/' |
    xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2/)?SDL')
fi

if [[ $what == all || $what == format ]]; then
  if ! command -v clang-format >/dev/null; then
    say "clang-format is not installed"
  else
    log=$(mktemp)
    git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror 2>"$log" ||
      say "run clang-format -i on: $(grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' "$log" |
        cut -d: -f1 | sort -u | tr '\n' ' ')"
    rm -f "$log"
  fi
fi

exit $fail
