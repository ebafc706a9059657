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
# monitor source "tonvale_null.monitor" lets tests record what was played. Works as root and as
# an ordinary user, never touches the user's own sound server, and fails with the daemon's log
# when it cannot be made to answer.
#   norewinds=1: without it the sink re-renders the first milliseconds of a new stream after
#   the monitor has already recorded them as silence, so a recording would miss them.
#   No D-Bus, no X11, no real-time scheduling, no shared memory: each of those makes a daemon
#   started by a script hang, spawn helpers that outlive it, or log spurious errors.
start_pulse() {
  local rt="$TONVALE_SERVICES_DIR/pulse"
  mkdir -p "$rt"
  chmod 700 "$rt"
  if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
    echo "PulseAudio is not installed (packages pulseaudio and pulseaudio-utils)" >&2
    return 1
  fi
  # Clients started by the tests (Qt, parec, libcanberra) must never start a daemon of their own.
  printf 'autospawn = no\n' >"$rt/client.conf"
  export PULSE_CLIENTCONFIG="$rt/client.conf"
  # The daemon asks for no cookie; one in place keeps clients from complaining about its absence.
  head -c 256 /dev/urandom >"$rt/cookie"
  export PULSE_COOKIE="$rt/cookie"
  env -u DISPLAY -u PULSE_SERVER DBUS_SESSION_BUS_ADDRESS="unix:path=$rt/no-dbus" \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$rt/no-dbus" \
    HOME="$rt" PULSE_RUNTIME_PATH="$rt" PULSE_STATE_PATH="$rt" XDG_RUNTIME_DIR="$rt" \
    XDG_CONFIG_HOME="$rt" \
    pulseaudio --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit -n \
    --realtime=no --high-priority=no --disable-shm=yes --log-target=stderr \
    --load="module-native-protocol-unix socket=$rt/native auth-anonymous=1 auth-cookie-enabled=0" \
    --load="module-null-sink sink_name=tonvale_null rate=44100 norewinds=1" \
    >"$TONVALE_SERVICES_DIR/pulse.log" 2>&1 &
  TONVALE_PULSE_PID=$!
  export PULSE_SERVER="unix:$rt/native"
  local i ready=""
  for i in $(seq 1 100); do
    if ! kill -0 "$TONVALE_PULSE_PID" 2>/dev/null; then
      break
    fi
    if [ -S "$rt/native" ] && timeout 5 pactl info >/dev/null 2>&1; then
      ready=1
      break
    fi
    sleep 0.1
  done
  if [ -n "$ready" ]; then
    timeout 5 pactl set-default-sink tonvale_null >/dev/null 2>&1 || true
    if [ "$(timeout 5 pactl get-default-sink 2>/dev/null)" != "tonvale_null" ]; then
      ready=""
      echo "The private PulseAudio daemon has no default sink tonvale_null" >&2
    fi
  fi
  if [ -z "$ready" ]; then
    echo "Could not start PulseAudio; its log:" >&2
    cat "$TONVALE_SERVICES_DIR/pulse.log" >&2 || true
    stop_pulse
    unset PULSE_SERVER
    return 1
  fi
  export TONVALE_TEST_PULSE=1
}

# Ends the daemon started by start_pulse: politely, then by force after five seconds.
stop_pulse() {
  [ -n "$TONVALE_PULSE_PID" ] || return 0
  kill "$TONVALE_PULSE_PID" 2>/dev/null || true
  local i
  for i in $(seq 1 50); do
    kill -0 "$TONVALE_PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$TONVALE_PULSE_PID" 2>/dev/null || true
  wait "$TONVALE_PULSE_PID" 2>/dev/null || true
  TONVALE_PULSE_PID=""
}

start_services() {
  TONVALE_SERVICES_DIR="$(mktemp -d /tmp/tonvale-services.XXXXXX)"
  start_xvfb
  start_pulse
}

stop_services() {
  stop_pulse
  [ -n "$TONVALE_XVFB_PID" ] && kill "$TONVALE_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "$TONVALE_SERVICES_DIR" ] && rm -rf "$TONVALE_SERVICES_DIR"
  return 0
}
