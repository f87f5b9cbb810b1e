target_sources(tavimo_core PRIVATE
  ui/application.cpp
  ui/form.cpp
  ui/main_window_form.cpp
  ui/main_window_layout.cpp
  ui/settings_dialog_form.cpp
  ui/settings_dialog_layout.cpp
)
