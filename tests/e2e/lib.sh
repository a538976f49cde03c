# Helpers for the end-to-end tests: a private X server, the real binary, and
# pixels read back from screenshots.
set -u
passed=0 failed=0
ok() { passed=$((passed + 1)); }
bad() { failed=$((failed + 1)); echo "FAILED: $*"; }
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then ok; else bad "$what"; fi
}

start_x() {  # start_x WIDTH HEIGHT: an Xvfb of our own on a free display
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r display_no <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display_no"
}

stop_x() { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }

shot() { import -window root "$1" 2>/dev/null; }

# pixel FILE X Y -> "RRGGBB"
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# wait_pixel X Y COLOUR... SECONDS: until the screen shows one of the colours there
wait_pixel() {
  local x=$1 y=$2; shift 2
  local secs=${*: -1} colours=("${@:1:$#-1}") file; file=$(mktemp --suffix=.png)
  local end=$((SECONDS + secs))
  while [ $SECONDS -le $end ]; do
    shot "$file"
    local got; got=$(pixel "$file" "$x" "$y")
    for c in "${colours[@]}"; do
      if [ "$got" = "$c" ]; then rm -f "$file"; echo "$c"; return 0; fi
    done
    sleep 0.2
  done
  rm -f "$file"
  echo "none"
  return 1
}

finish() {
  echo "e2e: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
