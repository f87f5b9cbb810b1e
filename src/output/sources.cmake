target_sources(tavimo_core PRIVATE
)
