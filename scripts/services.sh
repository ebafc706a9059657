# Private X server and sound server for the tests. Source it after lib.sh.
# start_services exports DISPLAY and PULSE_SERVER for everything started afterwards;
# stop_services ends what start_services started.

TONVALE_SERVICES_DIR=""
TONVALE_XVFB_PID=""
TONVALE_PULSE_PID=""

start_xvfb() {
  local display
  for display in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$TONVALE_SERVICES_DIR/xvfb.log" 2>&1 &
    TONVALE_XVFB_PID=$!
    local i
    for i in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$display" ] && break
      sleep 0.1
    done
    if [ -e "/tmp/.X11-unix/X$display" ]; then
      export DISPLAY=":$display"
      return 0
    fi
    kill "$TONVALE_XVFB_PID" 2>/dev/null || true
  done
  echo "Could not start Xvfb" >&2
  return 1
}

# A PulseAudio daemon of our own with one null sink "tonvale_null" as the default sink; its
# monitor source "tonvale_null.monitor" lets tests record what was played.
start_pulse() {
  local rt="$TONVALE_SERVICES_DIR/pulse"
  mkdir -p "$rt"
  chmod 700 "$rt"
  HOME="$rt" PULSE_RUNTIME_PATH="$rt" PULSE_STATE_PATH="$rt" XDG_RUNTIME_DIR="$rt" \
    pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit -n \
    --load="module-native-protocol-unix socket=$rt/native auth-anonymous=1" \
    --load="module-null-sink sink_name=tonvale_null rate=44100 norewinds=1" \
    --load="module-always-sink" >"$TONVALE_SERVICES_DIR/pulse.log" 2>&1 &
  TONVALE_PULSE_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -S "$rt/native" ] && break
    sleep 0.1
  done
  if [ ! -S "$rt/native" ]; then
    echo "Could not start PulseAudio (see $TONVALE_SERVICES_DIR/pulse.log)" >&2
    return 1
  fi
  export PULSE_SERVER="unix:$rt/native"
  pactl set-default-sink tonvale_null >/dev/null 2>&1 || true
  export TONVALE_TEST_PULSE=1
}

start_services() {
  TONVALE_SERVICES_DIR="$(mktemp -d /tmp/tonvale-services.XXXXXX)"
  start_xvfb
  start_pulse
}

stop_services() {
  [ -n "$TONVALE_PULSE_PID" ] && kill "$TONVALE_PULSE_PID" 2>/dev/null || true
  [ -n "$TONVALE_XVFB_PID" ] && kill "$TONVALE_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "$TONVALE_SERVICES_DIR" ] && rm -rf "$TONVALE_SERVICES_DIR"
  return 0
}
