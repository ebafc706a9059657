# Private X server, Wayland compositor and sound servers for the tests. Source it after lib.sh.
# start_services exports DISPLAY and PULSE_SERVER (the PulseAudio daemon) for everything started
# afterwards, TONVALE_PIPEWIRE_SERVER (PipeWire's PulseAudio socket) for the tests that play on
# both servers and TONVALE_WAYLAND_DISPLAY (the Wayland socket's path) for the tests that show
# windows on Wayland and TONVALE_ATSPI_SESSION_BUS (a session bus with the accessibility bus on
# it) for the tests that read the accessible tree and TONVALE_SWAY_WAYLAND_DISPLAY and
# TONVALE_SWAY_IPC (a headless sway's Wayland and command sockets) for the test of the activation
# protocol; stop_services ends what start_services started.

TONVALE_SERVICES_DIR=""
TONVALE_XVFB_PID=""
TONVALE_PULSE_PID=""
TONVALE_PIPEWIRE_PIDS=()
TONVALE_WESTON_PID=""
TONVALE_SWAY_PID=""
TONVALE_SWAY_DIR=""
TONVALE_ATSPI_PIDS=()

# Xvfb picks a free display number itself (-displayfd) and tells it: two test runs starting at
# the same moment never share, or take away, each other's display. -noreset keeps it from
# resetting when its last client leaves, when a program starting right then could not connect.
start_xvfb() {
  local number="$TONVALE_SERVICES_DIR/xvfb-display"
  : >"$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number" \
    >"$TONVALE_SERVICES_DIR/xvfb.log" 2>&1 &
  TONVALE_XVFB_PID=$!
  local i display=""
  for i in $(seq 1 100); do
    display="$(tr -dc '0-9' <"$number")"
    [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$TONVALE_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$display" ] && kill -0 "$TONVALE_XVFB_PID" 2>/dev/null; then
    export DISPLAY=":$display"
    return 0
  fi
  echo "Could not start Xvfb; its log:" >&2
  cat "$TONVALE_SERVICES_DIR/xvfb.log" >&2 || true
  kill "$TONVALE_XVFB_PID" 2>/dev/null || true
  return 1
}

# A PulseAudio daemon of our own with one null sink "tonvale_null" as the default sink; its
# monitor source "tonvale_null.monitor" lets tests record what was played. Works as root and as
# an ordinary user, never touches the user's own sound server, and fails with the daemon's log
# when it cannot be made to answer.
#   The sink is a plain one: it renders ahead and rewinds, as the ALSA sinks of a desktop do.
#   Tests that need sample-exact recordings add a sink of their own with norewinds=1.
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
    --load="module-null-sink sink_name=tonvale_null rate=44100" \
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

# Ends a process started here: politely, then by force after five seconds.
end_process() {
  local pid="$1" i
  kill "$pid" 2>/dev/null || true
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Ends the daemon started by start_pulse.
stop_pulse() {
  [ -n "$TONVALE_PULSE_PID" ] || return 0
  end_process "$TONVALE_PULSE_PID"
  TONVALE_PULSE_PID=""
}

# Waits until the PulseAudio protocol socket answers, then makes a null sink "tonvale_null" the
# default sink. $1 is the server address.
add_default_null_sink() {
  local server="$1" i
  for i in $(seq 1 100); do
    PULSE_SERVER="$server" timeout 5 pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  PULSE_SERVER="$server" timeout 5 pactl load-module module-null-sink sink_name=tonvale_null \
    rate=44100 >/dev/null 2>&1 || return 1
  PULSE_SERVER="$server" timeout 5 pactl set-default-sink tonvale_null >/dev/null 2>&1 || true
  for i in $(seq 1 50); do
    [ "$(PULSE_SERVER="$server" timeout 5 pactl get-default-sink 2>/dev/null)" = "tonvale_null" ] &&
      return 0
    sleep 0.1
  done
  return 1
}

# PipeWire as a desktop runs it: the daemon, its session manager and its PulseAudio server, with
# a runtime folder and a D-Bus session bus of their own, and a null sink "tonvale_null" as the
# default sink. Exports TONVALE_PIPEWIRE_SERVER, the address of its PulseAudio socket; PULSE_SERVER
# keeps pointing at the PulseAudio daemon.
start_pipewire() {
  local rt="$TONVALE_SERVICES_DIR/pipewire"
  mkdir -p "$rt/config" "$rt/state"
  chmod 700 "$rt"
  local program
  for program in pipewire wireplumber pipewire-pulse dbus-daemon pactl; do
    if ! command -v "$program" >/dev/null 2>&1; then
      echo "$program is missing (packages pipewire, pipewire-pulse, wireplumber, dbus)" >&2
      return 1
    fi
  done
  local env=(env -u DISPLAY -u PULSE_SERVER -u PULSE_CLIENTCONFIG -u PULSE_COOKIE
    HOME="$rt" XDG_RUNTIME_DIR="$rt" XDG_CONFIG_HOME="$rt/config" XDG_STATE_HOME="$rt/state"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$rt/bus" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$rt/no-bus")
  "${env[@]}" dbus-daemon --session --address="unix:path=$rt/bus" --nofork --nopidfile \
    >"$TONVALE_SERVICES_DIR/pipewire-dbus.log" 2>&1 &
  TONVALE_PIPEWIRE_PIDS+=($!)
  local i
  for i in $(seq 1 50); do
    [ -S "$rt/bus" ] && break
    sleep 0.1
  done
  "${env[@]}" pipewire >"$TONVALE_SERVICES_DIR/pipewire.log" 2>&1 &
  TONVALE_PIPEWIRE_PIDS+=($!)
  for i in $(seq 1 50); do
    [ -S "$rt/pipewire-0" ] && break
    sleep 0.1
  done
  "${env[@]}" wireplumber >"$TONVALE_SERVICES_DIR/wireplumber.log" 2>&1 &
  TONVALE_PIPEWIRE_PIDS+=($!)
  "${env[@]}" pipewire-pulse >"$TONVALE_SERVICES_DIR/pipewire-pulse.log" 2>&1 &
  TONVALE_PIPEWIRE_PIDS+=($!)
  for i in $(seq 1 50); do
    [ -S "$rt/pulse/native" ] && break
    sleep 0.1
  done
  if ! add_default_null_sink "unix:$rt/pulse/native"; then
    echo "Could not start PipeWire with a null sink; its logs:" >&2
    cat "$TONVALE_SERVICES_DIR"/pipewire*.log "$TONVALE_SERVICES_DIR/wireplumber.log" >&2 || true
    stop_pipewire
    return 1
  fi
  export TONVALE_PIPEWIRE_SERVER="unix:$rt/pulse/native"
}

# Ends what start_pipewire started, the last started first.
stop_pipewire() {
  local i
  for ((i = ${#TONVALE_PIPEWIRE_PIDS[@]} - 1; i >= 0; i--)); do
    end_process "${TONVALE_PIPEWIRE_PIDS[$i]}"
  done
  TONVALE_PIPEWIRE_PIDS=()
  unset TONVALE_PIPEWIRE_SERVER
}

# A headless Weston, as a Wayland desktop runs it with its desktop shell, drawing with pixman so
# that its screenshots hold what it shows (its default headless renderer draws nothing). Its
# background is a plain magenta, a colour no window of ours has; --debug lets
# weston-screenshooter take screenshots. Exports TONVALE_WAYLAND_DISPLAY, the socket's path
# (WAYLAND_DISPLAY takes a path), so that clients keep runtime folders of their own.
start_weston() {
  local rt="$TONVALE_SERVICES_DIR/weston"
  mkdir -p "$rt"
  chmod 700 "$rt"
  if ! command -v weston >/dev/null 2>&1 || ! command -v weston-screenshooter >/dev/null 2>&1; then
    echo "Weston is not installed (package weston)" >&2
    return 1
  fi
  cat >"$rt/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xffff00ff
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$rt" \
    weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 \
    --idle-time=0 --socket=tonvale-wayland --config="$rt/weston.ini" \
    >"$TONVALE_SERVICES_DIR/weston.log" 2>&1 &
  TONVALE_WESTON_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -S "$rt/tonvale-wayland" ] && break
    kill -0 "$TONVALE_WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$rt/tonvale-wayland" ]; then
    echo "Could not start Weston; its log:" >&2
    cat "$TONVALE_SERVICES_DIR/weston.log" >&2 || true
    stop_weston
    return 1
  fi
  export TONVALE_WAYLAND_DISPLAY="$rt/tonvale-wayland"
}

stop_weston() {
  [ -n "$TONVALE_WESTON_PID" ] || return 0
  end_process "$TONVALE_WESTON_PID"
  TONVALE_WESTON_PID=""
TONVALE_SWAY_PID=""
TONVALE_SWAY_DIR=""
  unset TONVALE_WAYLAND_DISPLAY
}

# A headless sway, for the activation protocol (xdg_activation_v1), which Weston 10 lacks: with
# a token a launcher got from the compositor, a program may bring its window to the front. This
# sway gives the focus to a window whose activation it grants (by default it only marks it
# urgent). Sway refuses to run as root, so under root it runs as the user nobody, in a runtime
# folder of that user's. Exports TONVALE_SWAY_WAYLAND_DISPLAY (the Wayland socket's path) and
# TONVALE_SWAY_IPC (the socket swaymsg talks to).
start_sway() {
  if ! command -v sway >/dev/null 2>&1 || ! command -v swaymsg >/dev/null 2>&1; then
    echo "sway is not installed (package sway)" >&2
    return 1
  fi
  TONVALE_SWAY_DIR="$(mktemp -d /tmp/tonvale-sway.XXXXXX)"
  local rt="$TONVALE_SWAY_DIR"
  cat >"$rt/config" <<'CONFIG'
output HEADLESS-1 resolution 1024x768
xwayland disable
default_border none
default_floating_border none
focus_on_window_activation focus
CONFIG
  local as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody: "$rt"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  chmod 700 "$rt"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK HOME="$rt" XDG_RUNTIME_DIR="$rt" \
    XDG_CONFIG_HOME="$rt" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$rt/config" >"$TONVALE_SERVICES_DIR/sway.log" 2>&1 &
  TONVALE_SWAY_PID=$!
  local i wayland="" ipc=""
  for i in $(seq 1 100); do
    wayland="$(find "$rt" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)"
    ipc="$(find "$rt" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)"
    [ -n "$wayland" ] && [ -n "$ipc" ] && swaymsg -s "$ipc" -t get_version >/dev/null 2>&1 && break
    ipc=""
    kill -0 "$TONVALE_SWAY_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$wayland" ] || [ -z "$ipc" ]; then
    echo "Could not start sway; its log:" >&2
    cat "$TONVALE_SERVICES_DIR/sway.log" >&2 || true
    stop_sway
    return 1
  fi
  export TONVALE_SWAY_WAYLAND_DISPLAY="$wayland"
  export TONVALE_SWAY_IPC="$ipc"
}

stop_sway() {
  if [ -n "$TONVALE_SWAY_PID" ]; then
    end_process "$TONVALE_SWAY_PID"
    TONVALE_SWAY_PID=""
  fi
  [ -n "$TONVALE_SWAY_DIR" ] && rm -rf "$TONVALE_SWAY_DIR"
  TONVALE_SWAY_DIR=""
  unset TONVALE_SWAY_WAYLAND_DISPLAY TONVALE_SWAY_IPC
}

# The accessibility bus as a desktop with a screen reader running has it: a D-Bus session bus of
# its own with the AT-SPI bus launcher on it, accessibility switched on (so Qt's bridge starts by
# itself, as it does when a screen reader asks). Exports TONVALE_ATSPI_SESSION_BUS, the session
# bus's address; only the tests that read the accessible tree give it to the program, so every
# other program the tests start sees no session bus, as before.
start_atspi() {
  local rt="$TONVALE_SERVICES_DIR/atspi"
  mkdir -p "$rt/config"
  chmod 700 "$rt"
  local launcher=/usr/libexec/at-spi-bus-launcher program
  for program in dbus-daemon dbus-send; do
    if ! command -v "$program" >/dev/null 2>&1; then
      echo "$program is missing (packages dbus-daemon, dbus-bin)" >&2
      return 1
    fi
  done
  if [ ! -x "$launcher" ]; then
    echo "$launcher is missing (package at-spi2-core)" >&2
    return 1
  fi
  local env=(env -u DISPLAY -u WAYLAND_DISPLAY -u PULSE_SERVER HOME="$rt" XDG_RUNTIME_DIR="$rt"
    XDG_CONFIG_HOME="$rt/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$rt/bus"
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$rt/no-bus")
  "${env[@]}" dbus-daemon --session --address="unix:path=$rt/bus" --nofork --nopidfile \
    >"$TONVALE_SERVICES_DIR/atspi-dbus.log" 2>&1 &
  TONVALE_ATSPI_PIDS+=($!)
  local i ready=""
  for i in $(seq 1 50); do
    [ -S "$rt/bus" ] && break
    sleep 0.1
  done
  "${env[@]}" "$launcher" --launch-immediately --a11y=1 >"$TONVALE_SERVICES_DIR/atspi.log" 2>&1 &
  TONVALE_ATSPI_PIDS+=($!)
  for i in $(seq 1 100); do
    if "${env[@]}" timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      ready=1
      break
    fi
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "Could not start the AT-SPI accessibility bus; its logs:" >&2
    cat "$TONVALE_SERVICES_DIR"/atspi*.log >&2 || true
    stop_atspi
    return 1
  fi
  export TONVALE_ATSPI_SESSION_BUS="unix:path=$rt/bus"
}

# The processes a process started, and theirs, by id.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}

# Ends what start_atspi started: the launcher's accessibility bus and registry (started by the
# launcher) with it, the last started first.
stop_atspi() {
  local i pid
  for ((i = ${#TONVALE_ATSPI_PIDS[@]} - 1; i >= 0; i--)); do
    local started=($(descendants "${TONVALE_ATSPI_PIDS[$i]}"))
    end_process "${TONVALE_ATSPI_PIDS[$i]}"
    for pid in "${started[@]}"; do
      end_process "$pid"
    done
  done
  TONVALE_ATSPI_PIDS=()
  unset TONVALE_ATSPI_SESSION_BUS
}

start_services() {
  TONVALE_SERVICES_DIR="$(mktemp -d /tmp/tonvale-services.XXXXXX)"
  start_xvfb
  # Without Weston the Wayland test would only skip and the run would look green.
  if ! start_weston; then
    echo "Weston did not start: the Wayland test cannot run" >&2
    return 1
  fi
  # Without sway the activation test would only skip.
  if ! start_sway; then
    echo "sway did not start: the Wayland activation test cannot run" >&2
    return 1
  fi
  start_pulse
  # Without PipeWire its sound tests would only skip and the run would look green.
  if ! start_pipewire; then
    echo "PipeWire did not start: the sound tests on PipeWire cannot run" >&2
    return 1
  fi
  # Without the accessibility bus the screen-reader test would only skip.
  if ! start_atspi; then
    echo "The AT-SPI bus did not start: the accessible tree test cannot run" >&2
    return 1
  fi
}

stop_services() {
  stop_atspi
  stop_sway
  stop_weston
  stop_pipewire
  stop_pulse
  [ -n "$TONVALE_XVFB_PID" ] && kill "$TONVALE_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "$TONVALE_SERVICES_DIR" ] && rm -rf "$TONVALE_SERVICES_DIR"
  return 0
}
