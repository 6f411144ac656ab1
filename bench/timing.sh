# Sourced by the benchmark scripts. best_of_3 CMD [ARG...] runs the command three times
# and sets best_seconds to its best wall-clock time and peak to its largest peak memory
# ("N KB", or "not measured" where /usr/bin/time is missing). The command's output goes
# wherever the caller sends the function's.
best_of_3() {
  local t0 t1 t kb=0 m memory
  memory=$(mktemp)
  best_seconds=
  for _ in 1 2 3; do
    t0=$(date +%s.%N)
    if [ -x /usr/bin/time ]; then
      /usr/bin/time -f %M -o "$memory" "$@"
      m=$(tail -1 "$memory")
      [ "$m" -gt "$kb" ] && kb=$m
    else
      "$@"
    fi
    t1=$(date +%s.%N)
    t=$(echo "$t1 - $t0" | bc -l)
    if [ -z "$best_seconds" ] || [ "$(echo "$t < $best_seconds" | bc -l)" = 1 ]; then best_seconds=$t; fi
  done
  rm -f "$memory"
  if [ -x /usr/bin/time ]; then peak="$kb KB"; else peak="not measured (no /usr/bin/time)"; fi
}
